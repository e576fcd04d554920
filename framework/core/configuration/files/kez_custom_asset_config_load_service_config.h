#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/configuration/kez_app_data_path.h"
#include "framework/core/lifecycle/kez_root_path.h"
#include "runtime/world/asset.h"

namespace Kezmo::Data::Configuration::Model {

enum class KezJsonSerializerType {
  EngineUtility,  ///< PlainJson.
  JsonLibrary,    ///< JsonSerializer with the default settings.
};

}  // namespace Kezmo::Data::Configuration::Model

namespace Kezmo::Data::Configuration::CustomAsset::Model {

using Configuration::Model::KezJsonSerializerType;
using Data::Model::KezAppDataPath;

/// Where the configuration assets' files live, and in what form.
class IKezCustomAssetConfigLoadServiceConfig : public virtual Kezmo::IO::IKezRootPath {
 public:
  virtual bool IsBinary() const = 0;
  virtual KezAppDataPath DataPath() const = 0;
  virtual KezJsonSerializerType JsonSerializerType() const = 0;
  virtual std::string Directory() const = 0;
  virtual std::string FileExtension() const = 0;
  /// "<root>/<name>_<instance id>_<addons><extension>". Throws ArgumentError when there is no root.
  virtual std::filesystem::path GetFilePath(const Runtime::Object& obj,
                                            const std::vector<std::string>& addons = {}) const = 0;
};

class KezCustomAssetConfigLoadServiceConfigBase
    : public Runtime::Asset,
      public virtual IKezCustomAssetConfigLoadServiceConfig {
 public:
  static void Describe(Runtime::TypeBuilder<KezCustomAssetConfigLoadServiceConfigBase>& type);

  bool IsBinary() const override { return isBinary; }
  KezAppDataPath DataPath() const override { return dataPath; }
  KezJsonSerializerType JsonSerializerType() const override { return jsonSerializerType; }
  std::string Directory() const override;
  std::string FileExtension() const override { return fileExtension; }

  /// The path that was set, or else Directory under the folder that DataPath names; empty when that
  /// names none.
  std::string RootPath() const override;
  void SetRootPath(std::string value) override { rootPath = std::move(value); }

  std::filesystem::path GetFilePath(const Runtime::Object& obj,
                                    const std::vector<std::string>& addons = {}) const override;

 protected:
  KezCustomAssetConfigLoadServiceConfigBase() = default;

 private:
  KezAppDataPath dataPath = KezAppDataPath::PersistentDataPath;
  KezJsonSerializerType jsonSerializerType = KezJsonSerializerType::JsonLibrary;
  bool isBinary = true;
  std::vector<std::string> directoryNames{"Data", "Configuration"};
  std::string fileExtension = ".cache";
  mutable std::string directory;
  mutable std::string rootPath;
};

class KezCustomAssetConfigLoadServiceConfig : public KezCustomAssetConfigLoadServiceConfigBase {};

/// How the services and the file classes hold their settings.
using FileSettings = Runtime::Ref<IKezCustomAssetConfigLoadServiceConfig>;

}  // namespace Kezmo::Data::Configuration::CustomAsset::Model
