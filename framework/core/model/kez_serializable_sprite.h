#pragma once

#include <string>

#include "runtime/graphics/pictures/sprite.h"
#include "runtime/reflect/type_builder.h"

namespace Kezmo::Data::Configuration::Model {

/// A sprite that can be saved: it carries its whole texture as a PNG, in JSON as Base64.
class KezSerializableSprite {
 public:
  static void Describe(Runtime::TypeBuilder<KezSerializableSprite>& type);

  /// Made from the saved form when there is no live one. False when nothing was saved, and, with a
  /// logged error, when that is no picture.
  Runtime::Ref<Runtime::Sprite> Sprite() const;
  /// A false `value` leaves the saved form as it is.
  void SetSprite(Runtime::Ref<Runtime::Sprite> value);

 private:
  Runtime::Rect rect;
  float pixelsPerUnit = 0;
  Runtime::Vector2 pivot;
  std::string bytes;
  mutable Runtime::Ref<Runtime::Sprite> sprite;
};

}  // namespace Kezmo::Data::Configuration::Model
