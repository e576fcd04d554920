/*
 * Turns an image into textured patches. A sprite and a plain box both become a three by three grid
 * of Slices, so one routine draws borders, rounded corners and partial fills. A box takes its
 * corners from a white disc, which Discs paints once per size and keeps for the run, and the
 * image's colour tints the result.
 */
#include "runtime/ui/image.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

#include "runtime/reflect/type_builder.h"
#include "runtime/world/screen.h"

namespace Runtime {
namespace {

/// White discs with a clear rim of one pixel, whose quarters make every rounded corner.
class Discs {
 public:
  const BitmapRegion& OfRadius(unsigned pixels) {
    BitmapRegion& region = regions[pixels];
    if (!region.bitmap) {
      PaintLayer disc;
      disc.shape = Figure::Shape::Circle;
      // The size is a diameter, and the bitmap is 2 larger, which leaves one clear pixel on each
      // side: a radius of 16 gives a disc of 32 in a bitmap of 34.
      disc.size = Vector2(2 * pixels);
      const Vector2 size = *disc.size + 2.0f;
      region = Atlas::Add(std::make_shared<Bitmap>(Paint({&disc, 1}, size, size)));
    }
    return region;
  }

 private:
  std::map<unsigned, BitmapRegion> regions;
};

/// A picture cut in three by three, of which only the middle row and column stretch.
struct Slices {
  /// `border` is in the units of `rect`, `borderShares` in shares of the region.
  Slices(Rect rect, Vector4 border, BitmapRegion picture, Vector4 borderShares)
      : region(std::move(picture)) {
    const Vector2 both(border.x + border.z, border.y + border.w);
    // Shrinking all of the border alike keeps round corners round.
    const Vector2 fitting = rect.Size() / glm::max(both, rect.Size());
    // The factor is 1 when the borders fit. Two borders of 30 in a width of 40 give 40 / 60, so
    // each becomes 20 and the cuts meet in the middle. The sides of the rectangle must be above 0,
    // which Draw checks first.
    border *= std::min(fitting.x, fitting.y);
    cuts = {rect.Min(), rect.Min() + Vector2(border), rect.Max() - Vector2(border.z, border.w),
            rect.Max()};
    shares = {Vector2(0), Vector2(borderShares), 1.0f - Vector2(borderShares.z, borderShares.w),
              Vector2(1)};
  }

  void DrawUpTo(float right, Color color, std::vector<Patch>& patches) const {
    for (std::size_t row = 0; row < 3; ++row) {
      for (std::size_t column = 0; column < 3; ++column) {
        const Vector2 from(cuts[column].x, cuts[row].y);
        const Vector2 to(cuts[column + 1].x, cuts[row + 1].y);
        // Drops cells without area, such as those of a border of 0, and those wholly beyond the
        // fill. It also keeps the division below from having a divisor of 0.
        if (to.y <= from.y || std::min(to.x, right) <= from.x) continue;

        // Position and picture are cut by the same share, so a partial fill crops the picture and
        // does not squeeze it: a cell from 10 to 30 with `right` at 15 shows 0.25 of both.
        const Vector2 shown(std::min((right - from.x) / (to.x - from.x), 1.0f), 1);
        const Vector2 fromShare(shares[column].x, shares[row].y);
        const Vector2 toShare(shares[column + 1].x, shares[row + 1].y);
        Patch& patch = patches.emplace_back(Patch{.bitmap = region.bitmap, .color = color});
        for (std::size_t index = 0; index < kPatchCorners.size(); ++index) {
          const Vector2 corner = kPatchCorners[index] * shown;
          patch.corners[index] = {glm::mix(from, to, corner), 0};
          patch.uvs[index] = region.Uv(glm::mix(fromShare, toShare, corner));
        }
      }
    }
  }

  BitmapRegion region;
  std::array<Vector2, 4> cuts;
  std::array<Vector2, 4> shares;
};

Slices SliceSprite(Rect rect, const Sprite& sprite) {
  const Vector2 size = sprite.Size();
  return {rect, sprite.border, sprite.Region(), sprite.border / Vector4(size, size)};
}

Slices SliceBox(Rect rect, float radius) {
  if (radius <= 0) return {rect, Vector4(0), Atlas::White(), Vector4(0)};
  // Corners can't overlap: a box of 100 by 40 with a radius of 50 gets 20.
  radius = std::min({radius, rect.width / 2, rect.height / 2});
  // A disc that is much finer than the screen would lose its smooth edge.
  const Screen& screen = Screen::Current();
  const float onScreen = radius * screen.ReferenceScale() * screen.pixelsPerPoint;
  // Powers of two from 2 to 256 keep the number of painted discs at eight or fewer. A radius of
  // 37.5 on the screen uses the disc of 64.
  const unsigned pixels = std::bit_ceil(static_cast<unsigned>(std::clamp(onScreen, 2.0f, 256.0f)));
  // One disc pixel in the units of `rect`. The box grows by it on every side, so that the clear
  // rim falls outside and the visible edge lies on `rect`.
  const float rim = radius / static_cast<float>(pixels);
  return {{rect.x - rim, rect.y - rim, rect.width + 2 * rim, rect.height + 2 * rim},
          Vector4(radius + rim),
          Run::Get<Discs>().OfRadius(pixels),
          Vector4(0.5f)};
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Field("sprite", &Image::sprite);
  type.Field("color", &Image::color);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("cornerRadius", &Image::cornerRadius);
  type.Field("blocksPointer", &Image::blocksPointer);
}

void Image::Draw(Rect rect, std::vector<Patch>& patches) const {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  const Slices slices = sprite ? SliceSprite(rect, *sprite) : SliceBox(rect, cornerRadius);
  slices.DrawUpTo(glm::mix(slices.cuts.front().x, slices.cuts.back().x, fillAmount), color,
                  patches);
}

}  // namespace Runtime
