#pragma once

#include <cstddef>
#include <string_view>

namespace Kezmo::Systems::FireSystem::Serialization::Json {

/// Walks JSON text from front to back and keeps nothing, where a JsonDocument of a million cells
/// would take a gigabyte. Whatever is not what was asked for throws a JsonError with its place.
class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text);

  bool IsAtEnd();
  /// Takes a null if one comes next.
  bool TakeNull() { return Take("null"); }
  bool TakeBool();
  int TakeInt();
  float TakeFloat();
  void SkipValue(int depth = 0);

  /// Calls `takeElement()` in front of each element.
  template <class TakeElement>
  void TakeList(TakeElement takeElement) {
    TakeSeries("[", "]", takeElement);
  }

  /// Calls `takeValue(key)` in front of each member's value. Escapes stay in the key.
  template <class TakeValue>
  void TakeObject(TakeValue takeValue) {
    TakeSeries("{", "}", [&] {
      const std::string_view key = TakeText();
      Expect(":");
      takeValue(key);
    });
  }

  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  template <class TakeItem>
  void TakeSeries(std::string_view opener, std::string_view closer, TakeItem takeItem) {
    Expect(opener);
    if (Take(closer)) return;
    do {
      takeItem();
    } while (Take(","));
    Expect(closer);
  }

  /// The next character that is no space, or 0 at the end.
  char Peek() {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at < text.size() ? text[at] : '\0';
  }

  bool Take(std::string_view token) {
    if (Peek() != token.front() || !text.substr(at).starts_with(token)) return false;
    at += token.size();
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail(token);
  }

  static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
  std::string_view TakeText();
  template <class Number>
  Number TakeNumber(std::string_view kind);

  std::string_view text;
  std::size_t at = 0;
};

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
