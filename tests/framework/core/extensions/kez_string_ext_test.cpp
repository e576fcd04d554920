/*
 * Checks the text helpers: tests for emptiness, searches by index and rich text wrapping. The
 * predicates and searches run over tables that put null, empty and unusual texts beside ordinary
 * ones. Indexes are expected in UTF-16 units.
 */
#include "framework/core/extensions/kez_string_ext.h"

#include <tuple>

#include <gmock/gmock.h>

#include "framework/core/extensions/kez_rich_text_ext.h"
#include "runtime/base/errors.h"

namespace Kezmo::Extensions::KezStringExt {
namespace {

using namespace Runtime;
using namespace ::testing;

TEST(KezStringExtTest, EachTestAndItsOppositeTellTheKindsOfEmptinessApart) {
  // Each position in the answer strings below stands for the text at the same place here.
  // Whitespace in the names mostly means exactly one space, Blank allows several, and only
  // IsNullOrWhiteSpace accepts tabs and other spaces too.
  const NullableText texts[] = {std::nullopt, "", " ", "   ", "\t", "\u2003\n", " a"};
  using Predicate = bool (*)(NullableText);
  // An answer for each text: y or n, or ! for a NullReferenceError.
  const std::tuple<Predicate, Predicate, std::string_view> rows[] = {
      {IsEmpty, IsNotEmpty, "!ynnnnn"},
      {IsBlank, IsNotBlank, "!yyynnn"},
      {IsWhitespace, IsNotWhitespace, "nnynnnn"},
      {IsEmptyOrWhitespace, IsNotEmptyOrWhitespace, "!yynnnn"},
      {IsNullOrEmpty, IsNotNullOrEmpty, "yynnnnn"},
      {IsNullOrBlank, IsNotNullOrBlank, "yyyynnn"},
      {IsNullOrWhiteSpace, IsNotNullOrWhiteSpace, "yyyyyyn"},
  };
  for (const auto& [is, isNot, expected] : rows) {
    std::string answers;
    for (const NullableText& text : texts) {
      try {
        answers += is(text) ? 'y' : 'n';
        // If only the opposite threw, a ! would follow the letter already added and make the
        // answers too long, so the comparison below would fail.
        EXPECT_NE(is(text), isNot(text)) << expected;
      } catch (const NullReferenceError&) {
        answers += '!';
      }
    }
    EXPECT_EQ(answers, expected);
  }
  EXPECT_TRUE(KezCharExt::IsNotWhitespace('\t'));
}

TEST(KezStringExtTest, IndexesCountSixteenBitUnitsInAnyScript) {
  // In the third text the euro sign takes unit 0 and the emoji units 1 and 2, which puts the
  // Arabic digit at 3 and the Cyrillic letter at 4. A fraction sign counts as neither digit nor
  // letter.
  for (auto [text, digit, letter] :
       {std::tuple{"ab3c", 2, 0}, {"", -1, -1}, {"€🥊٣ж", 3, 4}, {"½ ", -1, -1}}) {
    EXPECT_EQ(IndexOfFirstDigit(text), digit) << text;
    EXPECT_EQ(IndexOfFirstLetter(text), letter) << text;
  }
  // The é stands at units 2 and 4 of a text 6 units long. Counting begins at start, so the first
  // from 3 is at 4. Starting at the very end is allowed, and n = 0 finds nothing.
  for (auto [start, n, index] :
       {std::tuple{0, 1, 2}, {0, 2, 4}, {3, 1, 4}, {0, 3, -1}, {6, 0, -1}}) {
    EXPECT_EQ(IndexOfNth("🥊é.éc", u'é', start, n), index) << start << ", " << n;
  }
}

TEST(KezStringExtTest, IndexOfNthNamesTheArgumentThatIsOutOfRange) {
  // When both are wrong, startIndex is reported first. From index 2 of abc one character is left,
  // so n = 2 cannot fit. The last row would overflow a 32-bit int if start and n were added.
  for (auto [start, n, parameter] : {std::tuple{-1, -1, "startIndex"},
                                     {4, 0, "startIndex"},
                                     {0, -1, "n"},
                                     {2, 2, "n"},
                                     {1, 2147483647, "n"}}) {
    EXPECT_THAT([&] { IndexOfNth("abc", 'a', start, n); },
                Throws<ArgumentOutOfRangeError>(Property(&ArgumentError::Parameter, parameter)));
  }
  EXPECT_THROW(IndexOfNth(std::nullopt, 'a', 1), ArgumentNullError);
}

TEST(KezStringExtTest, WrapsAndAppendsWithNothingEscaped) {
  using namespace RichText::Extensions::KezStringExt;
  // Null text wraps as empty. Colour channels are clamped to 0..1 and scaled to 255, with halves
  // going to the even number: 127.5 gives 128 (80) and 2.5 gives 2 (02). Alpha is dropped.
  const std::pair<std::string, const char*> rows[] = {
      {AppendNewLineEnd("a") + AppendNewLineStart(std::nullopt), "a\n\n"},
      {AppendNewLineStart("a"), "\na"},
      {ToLineFeed("a") + ToTab("b"), "a\nb\t"},
      {ToBold(ToItalic("{0}")), "<b><i>{0}</i></b>"},
      {ToUnderline(std::nullopt), "<u></u>"},
      {ToSubscript("a") + ToSuperscript("b"), "<sub>a</sub><sup>b</sup>"},
      {ToColor("a", Color{1, 0.5f, 0, 0.3f}), "<color=#FF8000>a</color>"},
      {ToColor("a", Color{7, -1, 2.5f / 255}), "<color=#FF0002>a</color>"},
      {ToColor("a", "red"), "<color=red>a</color>"},
      {ToPosition("a", 1.5f), "<pos=1.5>a</pos>"},
      {ToSize("a", 12.0f), "<size=12>a</size>"},
      {ToSizeIncrement("a", "2em"), "<size=+2em>a</size>"},
      {ToSizeDecrement("a", 3), "<size=-3>a</size>"},
      {ToSizePercent("a", 150), "<size=150%>a</size>"},
  };
  for (const auto& [result, expected] : rows) EXPECT_EQ(result, expected);
}

}  // namespace
}  // namespace Kezmo::Extensions::KezStringExt
