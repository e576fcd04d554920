#pragma once

#include "runtime/reflect/type_builder.h"
#include "runtime/world/component.h"

namespace Runtime {

/// Three switches for the UI at and below its object. None implies another: a group that can't be
/// seen still takes clicks, and one that refuses them still keeps them from what lies behind.
class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksPointer", &CanvasGroup::blocksPointer);
  }

  float Alpha() const { return alpha; }
  void SetAlpha(float newAlpha) { alpha = newAlpha; }

  bool interactable = true;
  bool blocksPointer = true;  ///< Without it, the pointer passes through as if nothing were there.

 private:
  float alpha = 1;
};

}  // namespace Runtime
