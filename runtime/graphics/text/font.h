#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "runtime/graphics/pictures/atlas.h"

namespace Runtime {

/// One character's shape. Lengths are shares of the text's size, from the pen on the baseline.
struct Glyph {
  /// How far in from one side of `ink` the shape starts, in level bands from the bottom up.
  using Profile = std::array<float, 12>;

  /// How much closer `next` can come where their shapes give way to each other, as in "AV".
  float KerningBefore(const Glyph& next) const;

  float advance = 0;
  Rect ink;
  Rect field;           ///< What `region` covers: the ink and the font's reach around it.
  BitmapRegion region;  ///< Its alpha is a distance field. A space has no bitmap.
  Profile left{};
  Profile right{};
};

/// The one typeface of all text. It is read when the first text is drawn or measured.
class Font {
 public:
  /// How far from a glyph's edge its field runs out, as a share of the text's size.
  static constexpr float kReach = 0.25f;

  /// Throws FileError when the file is missing or no font.
  explicit Font(const std::filesystem::path& contentFolder);
  Font();
  ~Font();

  static Font& Current();

  /// For a program's start: throws FileError unless the content folder has a usable font.
  static void Check(const std::filesystem::path& contentFolder) { const Font font(contentFolder); }

  /// The edge of a Patch that draws a glyph wider all round by that share of the text's size.
  static float EdgeFor(float growth);

  /// The font's own box for a character that it lacks. It stays valid for the run.
  const Glyph& GlyphOf(char32_t character);
  /// The height of a capital, as a share of the text's size.
  float CapitalHeight() { return GlyphOf(U'H').ink.Max().y; }

 private:
  struct Face;

  Glyph Bake(unsigned index) const;

  std::unique_ptr<Face> face;
  std::unordered_map<unsigned, Glyph> glyphs;  ///< By their index in the face.
};

}  // namespace Runtime
