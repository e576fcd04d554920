/*
 * Covers filling numbered patterns, converting between UTF-8 and UTF-16, and sorting characters
 * into classes, with the malformed input that each of the first two must cope with.
 */
#include "runtime/base/text.h"

#include <tuple>

#include <gtest/gtest.h>

#include "runtime/base/errors.h"

namespace Runtime {
namespace {

TEST(TextTest, PatternTakesItsArgumentsByNumber) {
  // Inserted text isn't searched again: argument 1 is "{0}" and stays so. Doubled braces stand for
  // one, so "{{{0}}}" gives a brace, the 3 and a brace.
  for (auto [pattern, expected] : {std::pair{"Level {0}", "Level 3"},
                                   {"{2}{1}{0}{0}", "1.5{0}33"},
                                   {"{{{0}}}", "{3}"},
                                   {"", ""}}) {
    EXPECT_EQ(Text::FormatPattern(pattern, {3, "{0}", 1.5f}), expected);
  }
}

TEST(TextTest, MalformedPatternIsAFormatError) {
  // With a single argument, "{1}" is out of range; the last number is too large for an integer.
  for (auto pattern :
       {"{", "}", "{0", "}0}", "{}", "{x}", "{-1}", "{1}", "{99999999999999999999}"}) {
    EXPECT_THROW(Text::FormatPattern(pattern, {3}), FormatError) << pattern;
  }
}

TEST(TextTest, ConversionsKeepEveryCharacterAndMarkBrokenBytes) {
  EXPECT_EQ(Text::ToUtf16("aé€🥊"), u"aé€🥊");
  // FF can't occur in UTF-8, and E2 begins a three-byte character that is cut off by the end. Each
  // becomes one replacement mark, and the z between them survives.
  EXPECT_EQ(Text::ToUtf16("a\xFFz\xE2"), u"a\uFFFDz\uFFFD");
  EXPECT_EQ(Text::ToValidUtf8("é\xFF🥊"), "é\uFFFD🥊");
}

TEST(TextTest, CharacterClassesCoverEveryScript) {
  // A fraction such as ½ is a number but no decimal digit. The last entry is half of a surrogate
  // pair, written as a number because a character literal can't hold it, and belongs to no class.
  for (auto [character, digit, letter, space] : {std::tuple{U'7', true, false, false},
                                                 {U'٣', true, false, false},
                                                 {U'½', false, false, false},
                                                 {U'ж', false, true, false},
                                                 {U'拳', false, true, false},
                                                 {U'\t', false, false, true},
                                                 {U'\u00A0', false, false, true},
                                                 {char32_t{0xD83E}, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(character));
    EXPECT_EQ(Text::IsDigit(character), digit);
    EXPECT_EQ(Text::IsLetter(character), letter);
    EXPECT_EQ(Text::IsWhiteSpace(character), space);
  }
}

}  // namespace
}  // namespace Runtime
