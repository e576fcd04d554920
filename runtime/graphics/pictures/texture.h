#pragma once

#include <memory>
#include <vector>

#include "runtime/graphics/pictures/atlas.h"
#include "runtime/graphics/pictures/painting.h"
#include "runtime/world/asset.h"

namespace Runtime {

/// A picture. One from the content is painted from its layers when it is first needed.
class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  /// A new texture in memory. It lasts until it is destroyed or the run ends.
  static Ref<Texture> Create(Bitmap bitmap);

  /// In pixels.
  int Width() const { return PixelSize().x; }
  int Height() const { return PixelSize().y; }
  /// Pixels for each unit that it was painted in; 1 for one that was not painted.
  float Density() const { return density; }

  const std::shared_ptr<const Bitmap>& GetBitmap() const;
  void SetBitmap(Bitmap pixels);
  /// Where UI draws it from: the atlas, if it is a painted one.
  const BitmapRegion& Region() const;

  void OnValidate() override;

 private:
  Vector2Int PixelSize() const;

  Vector2 size{1, 1};  ///< In units.
  float density = 2;
  std::vector<PaintLayer> layers;

  mutable std::shared_ptr<const Bitmap> bitmap;
  mutable BitmapRegion region;
};

}  // namespace Runtime
