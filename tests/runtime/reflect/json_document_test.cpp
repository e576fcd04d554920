/*
 * Checks the JSON reader and writer: which texts and numbers are refused, and how errors and
 * values name their place. A document parses in its constructor, so bad text throws there, while a
 * number's range is checked when it is read as a given type. The writer is driven as a chain of
 * calls and compared with the exact text.
 */
#include "runtime/reflect/json_document.h"

#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "runtime/base/errors.h"
#include "runtime/reflect/json_writer.h"

namespace Runtime {
namespace {

using namespace ::testing;

// 1e999 is beyond the range of a double. The long run of brackets would exhaust the stack of a
// parser that recursed without a limit, so depth must end in a JsonError too.
TEST(JsonDocumentTest, BadTextIsRefusedWithItsSourceAndPlace) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1"},
      {"{\n\"a\": [1,\n]}", "line 3"},
      {"{} {}", "column 4"},
      {"[1e999]", "1e999"},
      {R"({"a": [1, [], {"b": 1, "b": 2}]})", "a[2].b stands twice"},
      {std::string(200'000, '['), "nested too deeply"},
  };
  for (const auto& [text, place] : cases) {
    EXPECT_THAT([&] { JsonDocument(text, "a.json"); },
                ThrowsMessage<JsonError>(AllOf(StartsWith("a.json: "), HasSubstr(place))));
  }
}

TEST(JsonDocumentTest, WideObjectKeepsItsOrderAndStillRefusesARepeatedKey) {
  constexpr int kKeys = 20'000;
  std::string text = "{";
  // Writes the keys from highest to lowest, so keeping their order can't be confused with sorting
  // them: k0 comes last, at index kKeys - 1.
  for (int key = kKeys - 1; key >= 0; --key) text += fmt::format(R"("k{}":[{}],)", key, key);
  text += R"("last":{"x":null}})";

  const JsonDocument document(text, "a.json");
  const auto members = document.Root().Members();
  ASSERT_EQ(members.size(), kKeys + 1);
  EXPECT_EQ(members.front().first, fmt::format("k{}", kKeys - 1));
  EXPECT_EQ(members[kKeys - 1].first, "k0");
  EXPECT_EQ(members[kKeys - 1].second.Elements().at(0).AsInt(), 0);
  EXPECT_EQ(members[kKeys - 1].second.Elements().at(0).Place(), "a.json at k0[0]");
  EXPECT_EQ(members.back().second.At("x").Place(), "a.json at last.x");
  EXPECT_EQ(document.Root().Place(), "a.json");
  EXPECT_TRUE(members.back().second.At("x").IsNull());

  // Goes in before the closing brace, thousands of members after the first k7.
  text.insert(text.size() - 1, R"(,"k7":1)");
  EXPECT_THAT([&] { JsonDocument(text, "a.json"); },
              ThrowsMessage<JsonError>(HasSubstr("k7 stands twice")));
}

// The first two numbers are one above the largest int and the largest int64_t, 1e39 is beyond
// float, and 1.5 is no integer. The document itself still parses.
TEST(JsonDocumentTest, NumberThatDoesNotFitIsRefused) {
  const JsonDocument document(R"({"n": [2147483648, 9223372036854775808, 1e39, 1.5]})", "a.json");
  const auto numbers = document.Root().At("n").Elements();
  EXPECT_EQ(numbers[0].AsInt64(), 2147483648);
  EXPECT_THROW(numbers[0].AsInt(), JsonError);
  EXPECT_THROW(numbers[1].AsInt64(), JsonError);
  EXPECT_THROW(numbers[2].AsFloat(), JsonError);
  EXPECT_THAT([&] { numbers[3].AsInt(); }, ThrowsMessage<JsonError>(StartsWith("a.json at n[3]")));
}

// A whole float keeps its decimal point, and 0.1f is written in its short form, not widened to a
// double's digits. NaN has no form in JSON, so it throws.
TEST(JsonWriterTest, WritesCommasEscapesAndDecimalPoints) {
  JsonWriter json;
  json.BeginObject().Key("a\"").BeginList().Number(1.0f).Number(0.1f).Text("[").Null().EndList();
  json.Key("b").BeginObject().EndObject().Key("c").Text("é\n").EndObject();
  EXPECT_EQ(json.Result(), R"({"a\"":[1.0,0.1,"[",null],"b":{},"c":"é\n"})");
  EXPECT_THROW(json.Number(std::nanf("")), JsonError);
}

}  // namespace
}  // namespace Runtime
