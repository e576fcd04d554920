/*
 * Reads rich text into styled characters, then measures the patches that a WorldText sends to
 * drawing. Ink sets the text and boxes the texels it covers, so spacing, alignment and outlines
 * are judged by what shows and not by glyph advances. Box, align, outline and wraps have to be set
 * before the call that measures them.
 */
#include "runtime/base/errors.h"
#include "runtime/graphics/drawing.h"
#include "runtime/graphics/text/world_text.h"
#include "runtime/graphics/types.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

TEST(RichTextTest, TagsStyleWhatTheyEncloseAndAnythingElseStaysText) {
  // Writes each character followed by what differs from plain: its size unless 10, ^ or v for
  // raised or lowered, @ and its position, # and the green of its colour, then *, / and _ for
  // bold, italic and underlined.
  const auto describe = [](std::string_view text) {
    std::string description;
    for (const StyledCharacter& character : ReadRichText(text, /*size=*/10, /*width=*/200)) {
      description += character.code < 128 ? static_cast<char>(character.code) : '?';
      if (character.size != 10) description += fmt::format("{:.0f}", character.size);
      if (character.rise != 0) description += character.rise > 0 ? '^' : 'v';
      if (character.position) description += fmt::format("@{}", *character.position);
      if (character.color) description += fmt::format("#{}", character.color->g);
      if (character.isBold) description += '*';
      if (character.isItalic) description += '/';
      if (character.isUnderlined) description += '_';
    }
    return description;
  };
  // A position of 25% is a quarter of the width 200, and 150% of size 10 is 15. Closing an inner
  // colour brings back the outer one. Tags that don't parse or that close nothing stay as text,
  // and a stray byte counts as one character.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a<i>b</b>c</i><u>d", "a*b*/c/d_"},
      {"a<sup>b</sup><sub>c</sub>", "ab6^c6v"},
      {"<color=#00FF00>a<color=red>b</color>c</color>d", "a#1b#0c#1d"},
      {"<size=20>a</size><size=+2>b</size><size=-3>c</size><size=150%>d</size>e", "a20b12c7d15e"},
      {"<pos=40>ab</pos><pos=25%>c</pos>", "a@40bc@50"},
      {"1 < 2 <x> </b> <size=big> <color=> <", "1 < 2 <x> </b> <size=big> <color=> <"},
      {"é😀\xFF", "???"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(describe(text), expected);
}

class TextTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterGraphicsTypes(types); }

  void SetUp() override {
    Play(R"([{"position": [0, 0, -10], "components": {"Camera": {}}},
             {"name": "Holder", "children": [{"name": "Sign", "components": {"WorldText": {}}}]}])");
    sign = On<WorldText>("Sign");
    std::filesystem::copy(Testing::ShippedContent() / "fonts", contentFolder / "fonts");
  }

  /// The box around what the patches' distance fields cover.
  Bounds Ink(std::string text) {
    sign->SetText(std::move(text));
    // Inside out, so the first texel included sets both ends; a text without ink leaves it so.
    Bounds ink{Vector3(1e9f), Vector3(-1e9f)};
    for (const Patch& patch : Drawn()) {
      const Vector2 page(patch.bitmap->width, patch.bitmap->height);
      const Vector2Int from = glm::round(patch.uvs[0] * page);
      const Vector2Int to = glm::round(patch.uvs[2] * page);
      for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
          // The fourth byte holds the distance field, and the patch's own edge says from which
          // value on it counts as ink.
          if (patch.bitmap->pixels[4 * (y * patch.bitmap->width + x) + 3] < 255 * patch.edge)
            continue;
          // The middle of the texel as a share of the patch, carried over to the patch's opposite
          // corners 0 and 2.
          const Vector2 share = (Vector2(x - from.x, y - from.y) + 0.5f) / Vector2(to - from);
          ink.Include(glm::mix(patch.corners[0], patch.corners[2], Vector3(share, 0)));
        }
      }
    }
    return ink;
  }

  static std::vector<Patch> Drawn() {
    return std::get<PatchDraw>(Drawing::Gather().transparent.at(0)).patches;
  }

  Ref<WorldText> sign;
};

TEST_F(TextTest, CapitalsAndDigitsAreCentredByTheirInk) {
  for (const char* text : {"PLAY", "1", "+170", "TWO\nLINES "}) {
    EXPECT_LT(glm::length(Ink(text).Center()), 0.025f) << text;
  }
  // A box 8 wide, centred on the sign, ends at -4 and 4.
  sign->box = {8, 0};
  sign->align = TextAlignment::Left;
  EXPECT_NEAR(Ink("PLAY").min.x, -4, 0.025f);
  sign->align = TextAlignment::Right;
  EXPECT_NEAR(Ink("PLAY").max.x, 4, 0.025f);
}

TEST_F(TextTest, LettersThatGiveWayToEachOtherMoveCloser) {
  // Both words have the same letters, so their widths differ by which pairs stand side by side;
  // just the first has A next to V.
  EXPECT_LT(Ink("HAVHH").Size().x, Ink("HAHVH").Size().x - 0.05f);
  const auto kerning = [](char32_t first, char32_t second) {
    return Font::Current().GlyphOf(first).KerningBefore(Font::Current().GlyphOf(second));
  };
  EXPECT_GT(kerning('A', 'V'), 0.05f);
  for (const char* pair : {"HH", "AA", "TT", "00", "T "}) {
    EXPECT_LT(kerning(pair[0], pair[1]), 0.005f) << pair;
  }
}

TEST_F(TextTest, AnOutlineGrowsTheTextByItsWidthAndLiesBeneathEveryLetter) {
  const Vector3 bare = Ink("HH").Size();
  sign->outline = 0.15f;
  EXPECT_NEAR(Ink("HH").Size().y, bare.y + 0.3f, 0.03f);
  std::vector<Color> colors;
  for (const Patch& patch : Drawn()) colors.push_back(patch.color);
  // Both outlines come before both letters; were they to take turns, the second outline could
  // cover the first letter.
  EXPECT_THAT(colors, testing::ElementsAre(Colors::kBlack, Colors::kBlack, Color(), Color()));
}

TEST_F(TextTest, ALongTextShrinksOrWrapsIntoItsBox) {
  const char* text = "THE LONG WAY TO THE LAST CUBE";
  sign->box = {4, 2};
  sign->outline = 0.1f;
  const Vector3 shrunk = Ink(text).Size();
  EXPECT_NEAR(shrunk.x, 4, 0.02f);
  EXPECT_LT(shrunk.y, 0.3f);

  sign->wraps = true;
  const Vector3 wrapped = Ink(text).Size();
  EXPECT_LE(wrapped.x, 4);
  // Several lines leave the letters larger than one shrunken line does, so the height passes 1 yet
  // stays within the box's 2, give or take a little.
  EXPECT_THAT(wrapped.y, testing::AllOf(testing::Gt(1), testing::Le(2.02f)));
}

TEST_F(TextTest, WorldTextReadsFromLeftToRightHoweverItIsTurnedOrMirrored) {
  sign->SetText("12");
  for (const float parentScale : {1.0f, -0.7f}) {
    for (const float yaw : {0.0f, 180.0f}) {
      On<Transform>("Holder")->SetLocalScale({parentScale, 1, 1});
      sign->GetTransform().SetLocalEulerAngles({0, yaw, 0});
      const std::vector<Patch> patches = Drawn();
      // The corners show that a letter isn't mirrored, the two patches that the letters are in
      // order; either could be right without the other.
      EXPECT_LT(patches[0].corners[0].x, patches[0].corners[1].x);
      EXPECT_LT(patches[0].corners[0].x, patches[1].corners[0].x);
    }
  }
}

TEST_F(TextTest, TheFontIsOnlyMissedByWhatNeedsIt) {
  EXPECT_NO_THROW(Font::Check(contentFolder));
  std::filesystem::remove_all(contentFolder / "fonts");
  sign->SetText("Unseen");
  // Neither setting the text nor running a frame fails without the font; measuring the text does.
  Step();
  EXPECT_THROW(Font::Check(contentFolder), FileError);
  EXPECT_THROW(sign->WorldBounds(), FileError);
}

}  // namespace
}  // namespace Runtime
