#pragma once

#include "runtime/world/component.h"

namespace Runtime {

/// Puts its object and the descendants on the screen, parents beneath children and earlier children
/// beneath later ones. Lengths on it are units of the reference screen, 540 x 960, which is scaled
/// to fit: a canvas is at least that large, and larger one way on a screen of another shape.
class Canvas : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// A higher one lies on top; of equals, the one that was enabled later. It also counts for a
  /// canvas within another.
  int sortingOrder = 0;
};

}  // namespace Runtime
