/*
 * Turns a sprite's rectangle, kept in its texture's pixels, into the part of whatever bitmap holds
 * that texture.
 */
#include "runtime/graphics/pictures/sprite.h"

#include "runtime/base/errors.h"
#include "runtime/world/assets.h"

namespace Runtime {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Field("texture", &Sprite::texture);
  type.Field("rect", &Sprite::rect);
  type.Field("pivot", &Sprite::pivot);
  type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
  type.Field("border", &Sprite::border);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  if (!texture) throw ArgumentNullError("texture");
  const Ref<Sprite> sprite = Assets::Create<Sprite>();
  sprite->texture = texture;
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

Rect Sprite::GetRect() const {
  // A width or height of 0 or less stands for no rectangle, so the whole texture is shown.
  if (rect.width > 0 && rect.height > 0) return rect;
  return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

BitmapRegion Sprite::Region() const {
  const BitmapRegion& whole = texture->Region();
  const Vector2 pixels(texture->Width(), texture->Height());
  // Shares of the texture come first, then its area in the bitmap: x 16 in a texture 64 wide is a
  // share of 0.25, a quarter of the way across that area.
  const Vector2 corner = whole.Uv(GetRect().Min() / pixels);
  const Vector2 size = whole.area.Size() * GetRect().Size() / pixels;
  return {whole.bitmap, {corner.x, corner.y, size.x, size.y}};
}

void Sprite::OnValidate() {
  if (!texture) throw FormatError("A sprite needs a texture");
}

}  // namespace Runtime
