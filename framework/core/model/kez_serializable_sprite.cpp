/*
 * Keeps a sprite in two forms: a live one, and PNG bytes with the rect, pivot and pixels per unit
 * needed to rebuild it. Describe registers only the second form for JSON. SetSprite fills both,
 * and Sprite makes the live one from the saved fields when it is first needed and then caches it.
 */
#include "framework/core/model/kez_serializable_sprite.h"

#include "framework/core/security/base64.h"
#include "runtime/base/errors.h"
#include "runtime/base/log.h"
#include "runtime/graphics/pictures/picture_file.h"

namespace Kezmo::Data::Configuration::Model {

using namespace Runtime;

void KezSerializableSprite::Describe(TypeBuilder<KezSerializableSprite>& type) {
  using Self = KezSerializableSprite;
  using Encoded = std::optional<std::string>;
  const auto encode = [](const Self& self) -> Encoded { return Base64::Encode(self.bytes); };
  const auto decode = [](Self& self, const Encoded& text) {
    // An optional without a value is decoded as empty text.
    self.bytes = Base64::Decode(text.value_or(""));
  };

  type.Field("rect", &Self::rect).JsonMarked();
  type.Field("pixelsPerUnit", &Self::pixelsPerUnit).JsonMarked();
  type.Field("pivot", &Self::pivot).JsonMarked();
  type.Property("bytes", encode, decode).JsonMarked();
}

Ref<Sprite> KezSerializableSprite::Sprite() const {
  if (bytes.empty()) return nullptr;
  if (sprite) return sprite;

  try {
    const Ref<Texture> texture = Texture::Create(PictureFile::Decode(bytes));
    sprite = Runtime::Sprite::Create(texture, rect, pivot, pixelsPerUnit);
  } catch (const FormatError& error) {
    // The cache stays null after a failure, so each later call decodes and logs again.
    Log::Error("Couldn't restore a saved sprite: {}", error.what());
  }
  return sprite;
}

void KezSerializableSprite::SetSprite(Ref<Runtime::Sprite> value) {
  if (value) {
    bytes = PictureFile::EncodePng(*value->texture->GetBitmap());
    rect = value->GetRect();
    pixelsPerUnit = value->pixelsPerUnit;
    pivot = value->pivot;
  }
  // A null value clears only the cache, so the next Sprite call rebuilds the picture from the
  // bytes that were kept.
  sprite = value;
}

}  // namespace Kezmo::Data::Configuration::Model
