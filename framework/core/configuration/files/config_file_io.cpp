#include "framework/core/configuration/files/config_file_io.h"

#include "runtime/base/files.h"

namespace Kezmo::Data::Configuration::CustomAsset::IO {

using namespace Runtime;

std::optional<std::string> KezCustomAssetConfigLoadServiceConfigReader::Read(
    const std::filesystem::path& path, std::optional<bool> isBinary,
    const BinaryStringSerializer* serializer) const {
  if (!isBinary) isBinary = Config->IsBinary();
  if (!serializer) serializer = &ownSerializer;
  const std::string bytes = Files::Read(path);
  return *isBinary ? serializer->Deserialize(bytes) : bytes;
}

void KezCustomAssetConfigLoadServiceConfigWriter::Write(
    const std::filesystem::path& path, std::string_view value, std::optional<bool> isBinary,
    const BinaryStringSerializer* serializer) const {
  if (!isBinary) isBinary = Config->IsBinary();
  if (!serializer) serializer = &ownSerializer;
  Files::Write(path, *isBinary ? serializer->Serialize(value) : value);
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::IO
