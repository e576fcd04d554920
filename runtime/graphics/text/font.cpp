/*
 * Bakes glyphs into distance fields, pictures whose alpha tells how far each pixel is from the
 * outline, so that one picture serves for many sizes and for thicker edges. GlyphOf looks a glyph
 * up and has Bake make it on first use: FreeType loads the outline, Tracer flattens it,
 * MeasureProfiles notes its free space for kerning, and DistanceField draws the picture for the
 * atlas. Lengths are in shares of the font's size, apart from those in the field's own pixels.
 */
#include "runtime/graphics/text/font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "runtime/base/errors.h"
#include "runtime/graphics/frame/patch.h"
#include "runtime/graphics/pictures/outline_distance.h"
#include "runtime/world/application.h"

namespace Runtime {
namespace {

// A field's range covers the reach on both sides of an edge, so kFieldPixels pixels span twice
// kReach.
constexpr float kPixelsPerSize = Patch::kFieldPixels / (2 * Font::kReach);

/// Turns a glyph's curves into loops of straight edges.
class Tracer {
 public:
  using Loop = std::vector<Vector2>;

  static std::vector<Loop> Trace(FT_Outline& outline, float scale) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs steps{
        [](Point to, void* self) { return Of(self).StartLoop(to); },
        [](Point to, void* self) { return Of(self).AddCurve({to}); },
        [](Point a, Point to, void* self) {
          return Of(self).AddCurve({a, to});
        },
        [](Point a, Point b, Point to, void* self) {
          return Of(self).AddCurve({a, b, to});
        },
    };
    Tracer tracer;
    tracer.scale = scale;
    FT_Outline_Decompose(&outline, &steps, &tracer);
    return tracer.loops;
  }

 private:
  static Tracer& Of(void* self) { return *static_cast<Tracer*>(self); }

  Vector2 Scaled(const FT_Vector* point) const { return Vector2(point->x, point->y) * scale; }

  int StartLoop(const FT_Vector* start) {
    loops.push_back({Scaled(start)});
    // FreeType stops tracing at any result other than 0.
    return 0;
  }

  /// A Bezier curve of any degree, from where the loop is.
  int AddCurve(std::initializer_list<const FT_Vector*> controls) {
    // A copy, because the loop grows below while each piece still has to be measured from the
    // curve's start.
    const Vector2 start = loops.back().back();
    // A lone control is the end of a straight line, which needs no cutting up.
    const int pieces = controls.size() == 1 ? 1 : 10;
    for (int piece = 1; piece <= pieces; ++piece) {
      Loop hull{start};
      for (const FT_Vector* control : controls) hull.push_back(Scaled(control));
      const float share = static_cast<float>(piece) / static_cast<float>(pieces);
      // Each pass mixes neighbours and drops the last point, until one is left on the curve. Along
      // one axis, 0, 4, 4 at a share of 0.5 become 2, 4 and then 3.
      for (; hull.size() > 1; hull.pop_back()) {
        for (std::size_t at = 0; at + 1 < hull.size(); ++at) {
          hull[at] = glm::mix(hull[at], hull[at + 1], share);
        }
      }
      loops.back().push_back(hull.front());
    }
    return 0;
  }

  float scale = 1;
  std::vector<Loop> loops;
};

/// Shows an edge to the pixels that it can matter to: those within reach, and those to its left,
/// which it may enclose. Lengths are in pixels.
void AddEdge(Vector2 from, Vector2 to, std::span<OutlineDistance> distances, Vector2Int pixels) {
  // One pixel beyond half the field makes up for the fractions that low and high lose below.
  constexpr int kReachInPixels = Patch::kFieldPixels / 2 + 1;
  const Vector2Int low = glm::min(from, to);
  const Vector2Int high = glm::max(from, to);
  const Vector2Int first = glm::max(low - kReachInPixels, 0);
  const Vector2Int last = glm::min(high + kReachInPixels, pixels - 1);
  for (int y = first.y; y <= last.y; ++y) {
    const bool isLevelWithEdge = y >= low.y && y <= high.y;
    // In the edge's own rows the start is column 0, however far away, because those pixels need
    // the edge to tell inside from outside.
    for (int x = isLevelWithEdge ? 0 : first.x; x <= last.x; ++x) {
      distances[y * pixels.x + x].AddEdge(from, to);
    }
  }
}

Bitmap DistanceField(const std::vector<Tracer::Loop>& loops, Vector2 corner, Vector2Int pixels) {
  std::vector<OutlineDistance> distances;
  // Row by row, as AddEdge's index expects, and measured from the middle of each pixel.
  for (int y = 0; y < pixels.y; ++y) {
    for (int x = 0; x < pixels.x; ++x) distances.emplace_back(Vector2(x, y) + 0.5f);
  }
  const auto inPixels = [&](Vector2 point) { return (point - corner) * kPixelsPerSize; };
  for (const Tracer::Loop& loop : loops) {
    // Starting from the last point closes the loop. There is one, since StartLoop puts a point
    // into each loop.
    Vector2 before = loop.back();
    for (const Vector2& point : loop) {
      AddEdge(inPixels(std::exchange(before, point)), inPixels(point), distances, pixels);
    }
  }

  Bitmap bitmap{pixels.x, pixels.y, std::vector<std::uint8_t>(4 * distances.size(), 255)};
  for (std::size_t index = 0; index < distances.size(); ++index) {
    // An edge gives 0.5, stored as 128. Half a field's pixels further out gives 0 and as far
    // inside gives 1, and what lies beyond is clamped.
    const float value =
        std::clamp(0.5f - distances[index].Signed() / Patch::kFieldPixels, 0.0f, 1.0f);
    bitmap.pixels[4 * index + 3] = static_cast<std::uint8_t>(std::lround(value * 255));
  }
  return bitmap;
}

void MeasureProfiles(const std::vector<Tracer::Loop>& loops, Glyph& glyph) {
  constexpr float kBandHeight = 0.08f;
  constexpr int kBandsBelowBaseline = 2;
  constexpr int kStepsPerEdge = 16;
  const auto include = [&](Vector2 point) {
    // A point at a height of 0.5 falls in band 6 + 2 = 8. Heights past either end count for the
    // outermost band.
    const int band = static_cast<int>(std::floor(point.y / kBandHeight)) + kBandsBelowBaseline;
    // The bands beside it count too, so that no corners come to touch.
    for (const int near : {band - 1, band, band + 1}) {
      const auto index = std::clamp<std::ptrdiff_t>(near, 0, std::ssize(glyph.left) - 1);
      glyph.left[index] = std::min(glyph.left[index], point.x - glyph.ink.x);
      glyph.right[index] = std::min(glyph.right[index], glyph.ink.Max().x - point.x);
    }
  };

  // Bands that the outline does not come near keep half the ink's width as their free space.
  glyph.left.fill(glyph.ink.width / 2);
  glyph.right = glyph.left;
  for (const Tracer::Loop& loop : loops) {
    // FreeType ends each contour where it began, so these pairs cover the whole loop.
    for (std::size_t next = 1; next < loop.size(); ++next) {
      // A long straight edge has points just at its ends. With 16 steps, one up to 1.28 tall skips
      // no band in between.
      for (int step = 0; step < kStepsPerEdge; ++step) {
        include(glm::mix(loop[next - 1], loop[next], static_cast<float>(step) / kStepsPerEdge));
      }
    }
  }
}

}  // namespace

float Glyph::KerningBefore(const Glyph& next) const {
  float room = 0.18f;
  // The tightest band decides. Gaps of 0.05 and 0.06 leave 0.11, of which half, 0.055, is
  // returned; the cap of 0.18 limits that to 0.09.
  for (std::size_t band = 0; band < right.size(); ++band) {
    room = std::min(room, right[band] + next.left[band]);
  }
  // A glyph without a picture, such as a space, gets no kerning on either side.
  return region.bitmap && next.region.bitmap ? room / 2 : 0;
}

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face handle = nullptr;  ///< It goes with the library.
};

Font::Font(const std::filesystem::path& contentFolder) : face(std::make_unique<Face>()) {
  const std::filesystem::path file = contentFolder / "fonts/LeagueSpartan-Bold.otf";
  // Each step needs the one before, and the chain stops at the first that fails. Face is already
  // built by then, so its destructor frees the library when this throws.
  if (FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0 ||
      !FT_IS_SCALABLE(face->handle)) {
    throw FileError(fmt::format("The font {} is missing or damaged: run ./play to set it up again",
                                file.string()));
  }
}

Font::Font() : Font(Application::Current().ContentFolder()) {
  // A counter reaches a new digit in the middle of play, where a changed atlas would be felt.
  for (const char32_t character : std::u32string_view(U"0123456789+-")) GlyphOf(character);
}

Font::~Font() = default;

Font& Font::Current() { return Run::Get<Font>(); }

float Font::EdgeFor(float growth) {
  // The last of the reach is left for the edge to fade in.
  return 0.5f - std::min(growth, 0.85f * kReach) / (2 * kReach);
}

const Glyph& Font::GlyphOf(char32_t character) {
  // Glyphs are kept by index, not by character, so all characters that the font lacks share index
  // 0 and are baked once.
  const unsigned index = FT_Get_Char_Index(face->handle, character);
  const auto found = glyphs.find(index);
  return found != glyphs.end() ? found->second : glyphs[index] = Bake(index);
}

Glyph Font::Bake(unsigned index) const {
  // Unscaled loading gives font units, which the scale below turns into shares of the size: 700 of
  // 1000 units become 0.7. A glyph that fails to load is kept as an empty one and not tried again.
  if (FT_Load_Glyph(face->handle, index, FT_LOAD_NO_SCALE) != 0) return {};
  const FT_Glyph_Metrics& metrics = face->handle->glyph->metrics;
  const float scale = 1.0f / static_cast<float>(face->handle->units_per_EM);
  const Vector2 size = Vector2(metrics.width, metrics.height) * scale;
  const Vector2 corner =
      Vector2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) * scale;

  Glyph glyph{static_cast<float>(metrics.horiAdvance) * scale,
              {corner.x, corner.y, size.x, size.y}};
  const std::vector<Tracer::Loop> loops = Tracer::Trace(face->handle->glyph->outline, scale);
  // A space still has its advance, but no region.
  if (loops.empty()) return glyph;
  MeasureProfiles(loops, glyph);

  // Rounded up to whole pixels, and the field is then computed back from them. It may be a little
  // larger than the ink and its reach, but the pixels keep their exact scale.
  const Vector2 pixels = glm::ceil((size + 2 * kReach) * kPixelsPerSize);
  glyph.field = {corner.x - kReach, corner.y - kReach, pixels.x / kPixelsPerSize,
                 pixels.y / kPixelsPerSize};
  glyph.region =
      Atlas::Add(std::make_shared<Bitmap>(DistanceField(loops, glyph.field.Min(), pixels)));
  return glyph;
}

}  // namespace Runtime
