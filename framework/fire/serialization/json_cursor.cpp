/*
 * Reads JSON values one after another, moving `at` past what it has taken. Input that doesn't
 * match ends in a JsonError with the byte position, and a value that nobody needs is walked over
 * by recursion.
 */
#include "framework/fire/serialization/json_cursor.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "runtime/base/errors.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxDepth = 64;

}  // namespace

JsonCursor::JsonCursor(std::string_view text) : text(text) { Take(kByteOrderMark); }

bool JsonCursor::IsAtEnd() {
  Peek();
  return at == text.size();
}

bool JsonCursor::TakeBool() {
  if (Take("false")) return false;
  if (!Take("true")) Fail("true or false");
  return true;
}

int JsonCursor::TakeInt() { return TakeNumber<int>("an integer"); }
float JsonCursor::TakeFloat() { return TakeNumber<float>("a number"); }

void JsonCursor::SkipValue(int depth) {
  // Each level of nesting is a further call, so the limit keeps deeply nested input from using up
  // the stack.
  if (depth > kMaxDepth) Fail("less nesting");
  if (Peek() == '{') {
    TakeObject([&](std::string_view) { SkipValue(depth + 1); });
  } else if (Peek() == '[') {
    TakeList([&] { SkipValue(depth + 1); });
  } else if (Peek() == '"') {
    TakeText();
  } else if (!TakeNull() && !Take("true") && !Take("false")) {
    TakeNumber<double>("a value");
  }
}

void JsonCursor::Fail(std::string_view expected) const {
  throw Runtime::JsonError(fmt::format("The fire grid needs {} at byte {}", expected, at));
}

std::string_view JsonCursor::TakeText() {
  Expect("\"");
  const std::size_t start = at;
  // A backslash takes the next byte with it, so an escaped quote doesn't end the text. The escapes
  // stay undecoded in the result.
  for (; at < text.size(); at += text[at] == '\\' ? 2 : 1) {
    if (text[at] == '"') return text.substr(start, at++ - start);
  }
  Fail("the end of a text");
}

template <class Number>
Number JsonCursor::TakeNumber(std::string_view kind) {
  Peek();
  Number number{};
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
  // from_chars accepts inf and nan, which JSON lacks. `at` hasn't moved yet, so the error gives
  // the byte where the number starts.
  if (error != std::errc() || !std::isfinite(number)) Fail(kind);
  at = end - text.data();
  return number;
}

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
