#include "framework/core/configuration/files/config_json_converter.h"

#include <set>

#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "runtime/base/log.h"
#include "runtime/base/run.h"
#include "runtime/world/plain_json.h"

namespace Kezmo::Data::Configuration::CustomAsset {

using namespace Runtime;
using Converter = Serialization::KezCustomAssetConfigLoadServiceConfigJsonConverter;
using enum Model::KezJsonSerializerType;

namespace {

bool PopulateWithLibrary(std::string_view json, Object& object) {
  const auto& factory = JsonSerializer::DefaultSettingsFactory();
  const std::shared_ptr<JsonSettings> defaults = factory ? factory() : nullptr;
  if (!defaults) throw NullReferenceError("There are no default JSON settings");

  JsonSettings settings = *defaults;
  settings.objectCreation = ObjectCreation::Replace;
  try {
    JsonSerializer::Populate(json, object, settings);
    return true;
  } catch (...) {
    Log::CurrentException(object.LogName());
    return false;
  }
}

/// The unknown serializer types that this run has reported.
struct ReportedTypes {
  std::set<int> values;
};

/// Once in a run for each value, since every file of the run meets the same one.
void ReportUnknown(Model::KezJsonSerializerType type) {
  const int value = static_cast<int>(type);
  if (!Run::Get<ReportedTypes>().values.insert(value).second) return;
  Log::Error(
      "There is no JSON serializer type {}, so configuration files are neither read nor "
      "written",
      value);
}

}  // namespace

bool Converter::PopulateObject(std::string_view json, Object& objectToOverwrite,
                               SerializerChoice type) const {
  if (!type) type = Config->JsonSerializerType();
  if (type == JsonLibrary) return PopulateWithLibrary(json, objectToOverwrite);
  if (type == EngineUtility) {
    PlainJson::Populate(json, objectToOverwrite);
  } else {
    ReportUnknown(*type);
  }
  return true;
}

bool Converter::PopulateObjectAtPath(const std::filesystem::path& path, Object& objectToOverwrite,
                                     SerializerChoice type) const {
  return PopulateObject(ConfigReader.Read(path).value_or(""), objectToOverwrite, type);
}

std::optional<std::string> Converter::SerializeObject(const Object& value,
                                                      SerializerChoice type) const {
  if (!type) type = Config->JsonSerializerType();
  if (type == JsonLibrary) return JsonSerializer::Serialize(value);
  if (type == EngineUtility) return PlainJson::Serialize(value);
  ReportUnknown(*type);
  return std::nullopt;
}

void Converter::Restore(Object& object, const std::filesystem::path& path) const {
  if (std::error_code unreachable; !std::filesystem::exists(path, unreachable)) return;
  try {
    if (!PopulateObjectAtPath(path, object)) Files::KeepAsDamaged(path, "its JSON can't be used");
  } catch (const FileError& error) {
    Files::KeepAsDamaged(path, error.what());
  } catch (const FormatError& error) {
    Files::KeepAsDamaged(path, error.what());
  }
}

void IO::KezCustomAssetConfigLoadServiceConfigJsonWriter::Write(
    const std::filesystem::path& path, const Object& value, std::optional<bool> isBinary,
    const BinaryStringSerializer* serializer) const {
  const std::optional<std::string> json = JsonConverter.SerializeObject(value);
  // An earlier file stays as it is.
  if (!json) return;
  Writer.Write(path, *json, isBinary, serializer ? serializer : &ownSerializer);
}

}  // namespace Kezmo::Data::Configuration::CustomAsset
