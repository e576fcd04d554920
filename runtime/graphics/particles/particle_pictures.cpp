/*
 * Paints the particle pictures by formula and shares them. BitmapOf looks in the run's
 * PaintedPictures, and a picture that is missing there goes through Paint, which asks AlphaAt for
 * the alpha at every pixel. The colour is white throughout, so the shape lives in alpha alone.
 */
#include "runtime/graphics/particles/particle_pictures.h"

#include <cmath>
#include <map>

#include "runtime/base/math.h"
#include "runtime/base/run.h"

namespace Runtime {
namespace {

constexpr int kSide = 128;  ///< In pixels.

struct PaintedPictures {
  std::map<ParticlePicture, std::shared_ptr<const Bitmap>> bitmaps;
};

/// 1 up to `inner`, falling smoothly to 0 at `outer`.
float Within(float distance, float inner, float outer) {
  return 1 - glm::smoothstep(inner, outer, distance);
}

/// `point` runs from -1 to 1 across the picture.
float AlphaAt(ParticlePicture picture, Vector2 point) {
  const float distance = glm::length(point);
  switch (picture) {
    case ParticlePicture::Glow:
      return std::pow(Within(distance, 0, 1), 1.5f);
    case ParticlePicture::Puff: {
      const float around = std::atan2(point.y, point.x);
      // The bumps shift the rim by at most 0.1, which keeps it within 0.98 of the centre. Whole
      // multiples of the angle make the rim meet itself where atan2 jumps.
      const float bumps = 0.06f * std::sin(5 * around) + 0.04f * std::sin(3 * around + 1);
      return Within(distance / (0.88f + bumps), 0.55f, 1);
    }
    case ParticlePicture::Disc:
      return Within(distance, 0.92f, 0.98f);
    case ParticlePicture::Ring:
      return Within(distance, 0.94f, 0.98f) * (1 - Within(distance, 0.72f, 0.88f));
    case ParticlePicture::Sparkle: {
      // The sum reaches 1 at the ends of the axes but already near (0.31, 0.31) on a diagonal,
      // which leaves four thin tips.
      const Vector2 pinched = glm::pow(glm::abs(point), Vector2(0.6f));
      return Within(pinched.x + pinched.y, 0.88f, 1);
    }
    case ParticlePicture::Square:
      break;
  }
  return 1;
}

Bitmap Paint(ParticlePicture picture) {
  Bitmap bitmap{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide, 255)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Samples at pixel centres: x from 0 to 127 gives about -0.992 to 0.992.
      const Vector2 point = (Vector2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f;
      bitmap.pixels[4 * (y * kSide + x) + 3] = std::lround(255 * AlphaAt(picture, point));
    }
  }
  return bitmap;
}

}  // namespace

std::shared_ptr<const Bitmap> BitmapOf(ParticlePicture picture) {
  if (picture == ParticlePicture::Square) return nullptr;
  // A new slot starts out null, and the reference lets the assignment below fill it.
  std::shared_ptr<const Bitmap>& bitmap = Run::Get<PaintedPictures>().bitmaps[picture];
  if (!bitmap) bitmap = std::make_shared<Bitmap>(Paint(picture));
  return bitmap;
}

}  // namespace Runtime
