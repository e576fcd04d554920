/*
 * Appends JSON to one growing string. Each opener, key and value goes through Verbatim, which
 * looks at the last character written to decide on a comma, so no stack of open lists is needed.
 * Callers have to pair the Begin and End calls themselves.
 */
#include "runtime/reflect/json_writer.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "runtime/base/errors.h"

namespace Runtime {
namespace {

template <class Real>
std::string NumberText(Real value) {
  if (!std::isfinite(value)) throw JsonError(fmt::format("JSON can't hold the number {}", value));
  std::string text = fmt::format("{}", value);
  // Keeps a real number recognisable as one: 3 becomes "3.0", while "1e+20" stays as it is.
  if (text.find_first_of(".e") == text.npos) text += ".0";
  return text;
}

}  // namespace

JsonWriter& JsonWriter::BeginObject() { return Verbatim("{"); }
JsonWriter& JsonWriter::BeginList() { return Verbatim("["); }

JsonWriter& JsonWriter::EndObject() {
  // Appended directly, since Verbatim would put a comma before the bracket.
  result += '}';
  return *this;
}

JsonWriter& JsonWriter::EndList() {
  result += ']';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  Text(name).result += ':';
  return *this;
}

JsonWriter& JsonWriter::Null() { return Verbatim("null"); }
JsonWriter& JsonWriter::Bool(bool value) { return Verbatim(value ? "true" : "false"); }
JsonWriter& JsonWriter::Integer(std::int64_t value) { return Verbatim(std::to_string(value)); }
JsonWriter& JsonWriter::Number(float value) { return Verbatim(NumberText(value)); }
JsonWriter& JsonWriter::Number(double value) { return Verbatim(NumberText(value)); }

JsonWriter& JsonWriter::Text(std::string_view value) {
  using Node = nlohmann::ordered_json;
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw.
  return Verbatim(Node(value).dump(-1, ' ', false, Node::error_handler_t::replace));
}

JsonWriter& JsonWriter::Verbatim(std::string_view json) {
  constexpr std::string_view kOpeners = "{[:";
  // A text ending in "{" can't mislead this, because its closing quote comes last.
  if (!result.empty() && kOpeners.find(result.back()) == kOpeners.npos) result += ',';
  result += json;
  return *this;
}

}  // namespace Runtime
