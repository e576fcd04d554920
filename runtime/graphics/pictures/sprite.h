#pragma once

#include "runtime/graphics/pictures/texture.h"

namespace Runtime {

/// A rectangle of a texture, as an Image shows it.
class Sprite : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  /// A new sprite in memory. It lasts until it is destroyed or the run ends.
  static Ref<Sprite> Create(Ref<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100);

  /// In the texture's pixels: all of them, unless it was given a rectangle.
  Rect GetRect() const;
  /// In the units that its texture was painted in.
  Vector2 Size() const { return GetRect().Size() / texture->Density(); }
  BitmapRegion Region() const;

  void OnValidate() override;

  Ref<Texture> texture;
  Vector2 pivot{0.5f, 0.5f};  ///< In shares of its size.
  float pixelsPerUnit = 100;
  /// The left, bottom, right and top strips that don't stretch, in the units of Size.
  Vector4 border{0};

 private:
  Rect rect;
};

}  // namespace Runtime
