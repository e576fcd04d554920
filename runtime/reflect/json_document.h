#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Runtime {

class JsonDocument;

/// A place in a JsonDocument, valid as long as the document. Asking for the wrong kind of value
/// throws a JsonError that names the source and the place.
class JsonValue {
 public:
  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;

  std::vector<JsonValue> Elements() const;
  /// In the order in which they are written.
  std::vector<std::pair<std::string_view, JsonValue>> Members() const;
  std::optional<JsonValue> Find(std::string_view key) const;
  /// The member that has to be there.
  JsonValue At(std::string_view key) const;

  /// The source and the way from its root, such as "scenes/Boot.json at objects[2].name".
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  /// The same for two values exactly when they are the same place of the same document.
  const void* Identity() const { return node; }

 private:
  friend class JsonDocument;
  JsonValue(const JsonDocument& document, const nlohmann::ordered_json& node)
      : document(&document), node(&node) {}

  void Expect(bool holds, std::string_view kind) const;

  const JsonDocument* document;
  const nlohmann::ordered_json* node;
};

/// Parsed JSON text.
class JsonDocument {
 public:
  /// `source` names the text in errors. Throws JsonError for broken JSON, for a key that stands
  /// twice in one object, and for nesting deeper than any honest file has.
  JsonDocument(std::string_view text, std::string source);
  ~JsonDocument();

  JsonValue Root() const { return {*this, *root}; }

 private:
  friend class JsonValue;

  /// Where each value stands in `root`, made when a place is first asked for.
  struct Parents;

  std::string source;
  std::unique_ptr<nlohmann::ordered_json> root;
  mutable std::unique_ptr<Parents> parents;
};

}  // namespace Runtime
