#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/configuration/files/binary_string_serializer.h"
#include "framework/core/configuration/files/kez_custom_asset_config_load_service_config.h"

// The text of a configuration file, plain or wrapped. Unless a call says otherwise, the form is the
// one that the settings name and the serializer is the class's own.
namespace Kezmo::Data::Configuration::CustomAsset::IO {

class KezCustomAssetConfigLoadServiceConfigReader {
 public:
  explicit KezCustomAssetConfigLoadServiceConfigReader(Model::FileSettings config)
      : Config(config) {}

  /// Empty for a binary file that holds no text. Throws FileError or FormatError.
  std::optional<std::string> Read(const std::filesystem::path& path,
                                  std::optional<bool> isBinary = {},
                                  const BinaryStringSerializer* serializer = nullptr) const;

  const Model::FileSettings Config;

 private:
  BinaryStringSerializer ownSerializer;
};

class KezCustomAssetConfigLoadServiceConfigWriter {
 public:
  explicit KezCustomAssetConfigLoadServiceConfigWriter(Model::FileSettings config)
      : Config(config) {}

  /// Makes missing folders. Throws FileError, and then an earlier file is as it was.
  void Write(const std::filesystem::path& path, std::string_view value,
             std::optional<bool> isBinary = {},
             const BinaryStringSerializer* serializer = nullptr) const;

  const Model::FileSettings Config;

 private:
  BinaryStringSerializer ownSerializer;
};

}  // namespace Kezmo::Data::Configuration::CustomAsset::IO
