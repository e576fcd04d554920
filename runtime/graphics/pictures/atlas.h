#pragma once

#include <memory>

#include "runtime/base/math.h"
#include "runtime/graphics/frame/bitmap.h"

namespace Runtime {

/// A rectangle of a bitmap, in shares of the bitmap's size.
struct BitmapRegion {
  /// The texture coordinates of a place that is given in shares of the region.
  Vector2 Uv(Vector2 share) const { return area.Min() + area.Size() * share; }

  std::shared_ptr<const Bitmap> bitmap;
  Rect area{0, 0, 1, 1};
};

/// Gathers the run's glyphs and small pictures on shared pages, so that a whole screen of them is
/// one draw call. Nothing is ever taken off a page.
class Atlas {
 public:
  /// Copies `picture` to a page. A large one stays as it is.
  static BitmapRegion Add(std::shared_ptr<const Bitmap> picture);

  /// Plain white, wherever it is sampled.
  static const BitmapRegion& White();

 private:
  /// The lower left corner of a free area on `page`, which may be a new one by then.
  Vector2Int Reserve(Vector2Int size);

  std::shared_ptr<Bitmap> page;
  std::vector<int> skyline;  ///< How high each column of cells is filled.
  BitmapRegion white;
};

}  // namespace Runtime
