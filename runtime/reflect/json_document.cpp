/*
 * Parses JSON text into an ordered tree and hands out typed, read-only views of its nodes. The
 * parser calls Builder for each piece of text, and Builder either grows the tree or stops with a
 * problem, which the JsonDocument constructor throws as a JsonError. A JsonValue is just a pointer
 * to the document and one to a node, so reading copies no subtree. When a reading fails, Place
 * finds the way to the node through a map of parents that the document keeps from then on.
 */
#include "runtime/reflect/json_document.h"

#include <cmath>
#include <iterator>
#include <set>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "runtime/base/errors.h"

namespace Runtime {
namespace {

using Node = nlohmann::ordered_json;

/// Builds the tree while it checks what the library's own parser would let through: that keeps
/// only the last of two equal keys, copies nested values by recursion, and finds each key by a
/// search of the keys before it, so an object of many keys would cost their square.
class Builder : public nlohmann::json_sax<Node> {
 public:
  Node root;
  std::string problem;

  bool null() override { return Take(nullptr); }
  bool boolean(bool value) override { return Take(value); }
  bool number_integer(number_integer_t value) override { return Take(value); }
  bool number_unsigned(number_unsigned_t value) override { return Take(value); }
  bool number_float(number_float_t value, const string_t&) override { return Take(value); }
  bool string(string_t& value) override { return Take(std::move(value)); }
  bool binary(binary_t& value) override { return Take(Node::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(Node::object()); }
  bool start_array(std::size_t) override { return Open(Node::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Level& level = levels.back();
    // Set before the check for duplicates, because Way reads it to name the refused key.
    level.key = name;
    if (!level.keys.insert(name).second) {
      problem = fmt::format("the key at {} stands twice in one object", Way());
      return false;
    }
    // The key is new, so it goes last without the object's own search.
    auto& members = level.node->get_ref<Node::object_t&>();
    // This pointer holds until the next key, since adding a member may move the earlier ones. A
    // value in an object always follows its own key, so Place never uses an old pointer.
    member = &members.emplace_back(std::move(name), nullptr).second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Node::exception& error) override {
    // The parser's message can quote a long piece of the text, hence the limit. What comes before
    // "] " is the library's own error label.
    constexpr std::size_t kLongestMessage = 300;
    const std::string_view message = error.what();
    problem = message.substr(message.find("] ") + 2, kLongestMessage);
    return false;
  }

 private:
  // The 100th open level passes and the 101st ends the parse. This also bounds the recursion of
  // AddParents.
  static constexpr std::size_t kDeepestNesting = 100;

  /// An open list or object.
  struct Level {
    // Stays valid while the level is open: a parent gets no new value before its child is closed,
    // so its storage doesn't move.
    Node* node;
    std::set<std::string> keys;  ///< Ordered, since crafted keys can share one hash.
    std::string key;
    // While a list's value is being read, this is that value's index.
    std::size_t finishedValues = 0;
  };

  /// Puts a value where the text has it: the root, the end of the open list, or the member whose
  /// key came last.
  Node& Place(Node value) {
    if (levels.empty()) return root = std::move(value);
    Node& parent = *levels.back().node;
    if (parent.is_array()) return parent.get_ref<Node::array_t&>().emplace_back(std::move(value));
    return *member = std::move(value);
  }

  bool Take(Node value) {
    Place(std::move(value));
    return Count();
  }

  bool Open(Node value) {
    Node& node = Place(std::move(value));
    levels.push_back({&node});
    if (levels.size() > kDeepestNesting) problem = "it is nested too deeply";
    return problem.empty();
  }

  bool Close() {
    levels.pop_back();
    return Count();
  }

  // A nested list or object counts when it closes, not when it opens. Until then the parent's
  // count is still the index that Way needs.
  bool Count() {
    if (!levels.empty()) ++levels.back().finishedValues;
    return true;
  }

  // An empty key set marks a list. That works because key() is the caller: by then each open
  // object has at least one key. For {"a":[1,{"b":2,"b":3}]} the levels give "a", "[1]" and ".b",
  // so the way is "a[1].b".
  std::string Way() const {
    std::string way;
    for (const Level& level : levels) {
      way += level.keys.empty() ? fmt::format("[{}]", level.finishedValues)
                                : (way.empty() ? "" : ".") + level.key;
    }
    return way;
  }

  std::vector<Level> levels;
  Node* member = nullptr;
};

/// Where each value of a tree stands: its list or object, and its position there.
using ParentMap = std::unordered_map<const Node*, std::pair<const Node*, std::size_t>>;

// Records the address of each child, so the tree must not change afterwards. The root gets no
// entry, which is what ends the climb in Place.
void AddParents(const Node& parent, ParentMap& parents) {
  if (!parent.is_structured()) return;
  std::size_t position = 0;
  for (const Node& child : parent) {
    parents.emplace(&child, std::pair{&parent, position++});
    AddParents(child, parents);
  }
}

}  // namespace

struct JsonDocument::Parents {
  ParentMap of;
};

JsonDocument::JsonDocument(std::string_view text, std::string sourceName)
    : source(std::move(sourceName)) {
  Builder builder;
  // Parsing returns false only after Builder has set its problem, whether the parser or one of
  // Builder's own checks stopped it.
  if (!Node::sax_parse(text, &builder)) {
    throw JsonError(fmt::format("{}: {}", source, builder.problem));
  }
  // From here the root has a fixed address on the heap, and JsonValue and the parent map can point
  // into the tree.
  root = std::make_unique<Node>(std::move(builder.root));
}

// Defined here, where Parents and the node type are complete, as their unique_ptrs need for
// deletion.
JsonDocument::~JsonDocument() = default;

bool JsonValue::IsNull() const { return node->is_null(); }
bool JsonValue::IsNumber() const { return node->is_number(); }
bool JsonValue::IsText() const { return node->is_string(); }
bool JsonValue::IsList() const { return node->is_array(); }
bool JsonValue::IsObject() const { return node->is_object(); }

bool JsonValue::AsBool() const {
  Expect(node->is_boolean(), "true or false");
  return node->get<bool>();
}

// Passes two range checks: AsInt64 refuses what 64 bits can't hold, then this one what an int
// can't.
int JsonValue::AsInt() const {
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) Fail("the number is out of range");
  return static_cast<int>(value);
}

std::int64_t JsonValue::AsInt64() const {
  Expect(node->is_number_integer(), "a whole number");
  // The library keeps numbers without a minus sign as unsigned. Without this check
  // 9223372036854775808 would turn negative in the conversion below.
  if (node->is_number_unsigned() && !std::in_range<std::int64_t>(node->get<std::uint64_t>())) {
    Fail("the number is out of range");
  }
  return node->get<std::int64_t>();
}

float JsonValue::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
  // A number such as 1e39 fits a double but becomes infinite as a float.
  if (!std::isfinite(value)) Fail("the number is out of range");
  return value;
}

// Takes whole numbers too; beyond 2^53 they may be rounded.
double JsonValue::AsDouble() const {
  Expect(IsNumber(), "a number");
  return node->get<double>();
}

const std::string& JsonValue::AsText() const {
  Expect(IsText(), "a text");
  return node->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Elements() const {
  Expect(IsList(), "a list");
  std::vector<JsonValue> elements;
  elements.reserve(node->size());
  for (const Node& element : *node) elements.push_back({*document, element});
  return elements;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string_view, JsonValue>> members;
  members.reserve(node->size());
  for (const auto& [key, value] : node->get_ref<const Node::object_t&>()) {
    members.emplace_back(key, JsonValue(*document, value));
  }
  return members;
}

// Looks through the members one by one. A member whose value is null is still found; only a
// missing key gives an empty result.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  Expect(IsObject(), "an object");
  for (const auto& [name, value] : node->get_ref<const Node::object_t&>()) {
    if (name == key) return JsonValue(*document, value);
  }
  return std::nullopt;
}

JsonValue JsonValue::At(std::string_view key) const {
  if (const auto member = Find(key)) return *member;
  Fail(fmt::format("\"{}\" is missing", key));
}

std::string JsonValue::Place() const {
  // Made on the first call, since many places of one document may be asked for.
  if (!document->parents) {
    document->parents = std::make_unique<JsonDocument::Parents>();
    AddParents(*document->root, document->parents->of);
  }
  const ParentMap& parents = document->parents->of;
  std::vector<std::string> steps;
  // Climbs from the node to the root, so the steps come innermost first: ".name", "[2]",
  // ".objects". They are joined backwards below and lose the leading dot, which gives
  // "objects[2].name". The root itself has no steps, so only the source is named.
  for (auto up = parents.find(node); up != parents.end(); up = parents.find(up->second.first)) {
    const auto& [parent, position] = up->second;
    steps.push_back(parent->is_array()
                        ? fmt::format("[{}]", position)
                        : "." + std::next(parent->get_ref<const Node::object_t&>().begin(),
                                          static_cast<std::ptrdiff_t>(position))
                                    ->first);
  }
  std::string way;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) way += *step;
  if (way.starts_with('.')) way.erase(0, 1);
  return way.empty() ? document->source : fmt::format("{} at {}", document->source, way);
}

void JsonValue::Fail(std::string_view problem) const {
  throw JsonError(fmt::format("{}: {}", Place(), problem));
}

void JsonValue::Expect(bool holds, std::string_view kind) const {
  if (!holds) Fail(fmt::format("expected {}, found {}", kind, node->type_name()));
}

}  // namespace Runtime
