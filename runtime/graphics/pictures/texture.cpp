/*
 * Holds a picture as layers to paint or as pixels handed in. Its bitmap and its place in the atlas
 * are made on first use and kept in mutable members, so a const getter may paint.
 */
#include "runtime/graphics/pictures/texture.h"

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/graphics/pictures/picture_file.h"
#include "runtime/world/assets.h"

namespace Runtime {

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Field("size", &Texture::size);
  type.Field("density", &Texture::density);
  type.Field("layers", &Texture::layers);
}

Ref<Texture> Texture::Create(Bitmap bitmap) {
  const Ref<Texture> texture = Assets::Create<Texture>();
  texture->SetBitmap(std::move(bitmap));
  return texture;
}

const std::shared_ptr<const Bitmap>& Texture::GetBitmap() const {
  if (!bitmap) bitmap = std::make_shared<Bitmap>(Paint(layers, size, PixelSize()));
  return bitmap;
}

void Texture::SetBitmap(Bitmap pixels) {
  size = Vector2(pixels.width, pixels.height);
  density = 1;
  bitmap = std::make_shared<Bitmap>(std::move(pixels));
  // With the region set here, Region hands out this bitmap and does not add it to the atlas.
  region = {bitmap};
}

const BitmapRegion& Texture::Region() const {
  // The atlas has a copy, so a picture that only UI shows is not kept as well.
  if (!region.bitmap) {
    region =
        Atlas::Add(bitmap ? bitmap : std::make_shared<Bitmap>(Paint(layers, size, PixelSize())));
  }
  return region;
}

void Texture::OnValidate() {
  for (const float side : {size.x, size.y}) {
    // The side is tested by itself because a negative size times a negative density would pass as
    // positive. At a density of 2, 2048 units make 4096 pixels, the longest allowed.
    if (side > 0 && side * density >= 1 && side * density <= PictureFile::kLongestSide) continue;
    throw FormatError(fmt::format("A texture's size times its density must be from 1 to {}",
                                  PictureFile::kLongestSide));
  }
  for (const PaintLayer& layer : layers) layer.Validate();
}

Vector2Int Texture::PixelSize() const { return glm::round(size * density); }

}  // namespace Runtime
