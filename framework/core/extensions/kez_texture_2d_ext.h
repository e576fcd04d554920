#pragma once

#include "runtime/graphics/pictures/sprite.h"

namespace Kezmo::Extensions::KezTexture2DExt {

/// A new sprite of the whole texture, with its pivot in the middle and 100 pixels to the unit.
inline Runtime::Ref<Runtime::Sprite> ConvertToSprite(Runtime::Ref<Runtime::Texture> src) {
  return Runtime::Sprite::Create(
      src, {0, 0, static_cast<float>(src->Width()), static_cast<float>(src->Height())});
}

}  // namespace Kezmo::Extensions::KezTexture2DExt
