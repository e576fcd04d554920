#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Runtime {

/// Writes JSON on one line, value by value, and puts in the commas.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginList();
  JsonWriter& EndList();
  JsonWriter& Key(std::string_view name);

  JsonWriter& Null();
  JsonWriter& Bool(bool value);
  JsonWriter& Integer(std::int64_t value);
  /// The shortest form that reads back the same. Throws JsonError when it is not finite.
  JsonWriter& Number(float value);
  JsonWriter& Number(double value);
  JsonWriter& Text(std::string_view value);
  /// A value that is JSON already.
  JsonWriter& Verbatim(std::string_view json);

  const std::string& Result() const { return result; }

 private:
  std::string result;
};

}  // namespace Runtime
