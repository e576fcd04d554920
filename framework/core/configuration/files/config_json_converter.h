#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/configuration/files/config_file_io.h"

namespace Kezmo::Data::Configuration::CustomAsset {
namespace Serialization {

/// Turns an object into JSON and back, with the serializer type of the settings unless a call names
/// another. An unknown type populates nothing and serializes to nothing, and is logged once a run.
class KezCustomAssetConfigLoadServiceConfigJsonConverter {
 public:
  using SerializerChoice = std::optional<Model::KezJsonSerializerType>;

  explicit KezCustomAssetConfigLoadServiceConfigJsonConverter(Model::FileSettings config)
      : Config(config), ConfigReader(config) {}

  /// JsonLibrary builds nested values anew; it logs a fault in the text and returns false, and the
  /// object keeps what was set before it. EngineUtility throws JsonError instead.
  bool PopulateObject(std::string_view json, Runtime::Object& objectToOverwrite,
                      SerializerChoice type = {}) const;
  /// Also throws what the reader throws.
  bool PopulateObjectAtPath(const std::filesystem::path& path, Runtime::Object& objectToOverwrite,
                            SerializerChoice type = {}) const;
  /// Empty for an unknown serializer type.
  std::optional<std::string> SerializeObject(const Runtime::Object& value,
                                             SerializerChoice type = {}) const;

  /// Populates the object from its file, if there is one. A file that can't be used is kept as
  /// damaged, out of the way of the next save.
  void Restore(Runtime::Object& object, const std::filesystem::path& path) const;

  const Model::FileSettings Config;
  const IO::KezCustomAssetConfigLoadServiceConfigReader ConfigReader;
};

}  // namespace Serialization

namespace IO {

/// Writes an object's JSON as a configuration file; nothing for an unknown serializer type.
class KezCustomAssetConfigLoadServiceConfigJsonWriter {
 public:
  explicit KezCustomAssetConfigLoadServiceConfigJsonWriter(Model::FileSettings config)
      : Config(config), JsonConverter(config), Writer(config) {}

  void Write(const std::filesystem::path& path, const Runtime::Object& value,
             std::optional<bool> isBinary = {},
             const BinaryStringSerializer* serializer = nullptr) const;

  const Model::FileSettings Config;
  const Serialization::KezCustomAssetConfigLoadServiceConfigJsonConverter JsonConverter;
  const KezCustomAssetConfigLoadServiceConfigWriter Writer;

 private:
  BinaryStringSerializer ownSerializer;
};

}  // namespace IO
}  // namespace Kezmo::Data::Configuration::CustomAsset
