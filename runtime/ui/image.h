#pragma once

#include "runtime/graphics/pictures/sprite.h"
#include "runtime/ui/ui_element.h"

namespace Runtime {

/// Fills its object's rectangle with a tinted sprite, or, without one, with a plain colour.
class Image : public UiElement {
 public:
  static void Describe(TypeBuilder<Image>& type);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }

  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  void Draw(Rect rect, std::vector<Patch>& patches) const override;
  bool StopsPointer() const override { return blocksPointer; }

  float fillAmount = 1;    ///< The share of its width that is drawn, from the left.
  float cornerRadius = 0;  ///< Only without a sprite.
  bool blocksPointer = true;

 private:
  Ref<Sprite> sprite;
  Color color;
};

}  // namespace Runtime
