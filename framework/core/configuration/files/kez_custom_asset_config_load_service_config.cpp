#include "framework/core/configuration/files/kez_custom_asset_config_load_service_config.h"

#include <fmt/format.h>

#include "runtime/base/errors.h"
#include "runtime/world/application.h"

namespace Kezmo::Data::Configuration::CustomAsset::Model {

using namespace Runtime;
using Settings = KezCustomAssetConfigLoadServiceConfigBase;

void Settings::Describe(TypeBuilder<Settings>& type) {
  type.Field("dataPath", &Settings::dataPath);
  type.Field("jsonSerializerType", &Settings::jsonSerializerType);
  type.Field("isBinary", &Settings::isBinary);
  type.Field("directoryNames", &Settings::directoryNames);
  type.Field("fileExtension", &Settings::fileExtension);
}

std::string Settings::Directory() const {
  if (directory.empty()) directory = fmt::format("{}", fmt::join(directoryNames, "/"));
  return directory;
}

std::string Settings::RootPath() const {
  if (!rootPath.empty()) return rootPath;
  if (DataPath() == KezAppDataPath::PersistentDataPath) {
    rootPath = Application::Current().DataFolder() / Directory();
  } else if (DataPath() == KezAppDataPath::Default) {
    rootPath = Application::Current().ContentFolder() / Directory();
  }
  return rootPath;
}

std::filesystem::path Settings::GetFilePath(const Object& obj,
                                            const std::vector<std::string>& addons) const {
  const std::filesystem::path root = RootPath();
  if (root.empty()) throw ArgumentNullError("RootPath");
  return root / fmt::format("{0}_{1}_{2}{3}", obj.LogName(), obj.InstanceId(),
                            fmt::join(addons, "_"), FileExtension());
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::Model
