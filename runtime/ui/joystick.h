#pragma once

#include "runtime/ui/control.h"

namespace Runtime {

/// An on-screen stick. A finger that comes down in its rectangle pushes it from the middle.
class Joystick : public Control {
 public:
  static void Describe(TypeBuilder<Joystick>& type);

  /// From -1 to 1, right and up; together never longer than 1. Both are 0 at rest.
  float Horizontal() const { return push.x; }
  float Vertical() const { return push.y; }

  void OnValidate() override;
  void OnDisable() override { OnRelease(false); }

  Ref<Transform> knob;    ///< A child that follows the finger. Optional.
  float reach = 60;       ///< How far from the middle a full push is.
  float deadZone = 0.1f;  ///< A push below this counts as none.

 private:
  void OnHold(Vector2 position, bool isOver) override;
  void OnRelease(bool /*isOver*/) override { PushTo({}); }
  void PushTo(Vector2 offset);

  Vector2 push;
};

}  // namespace Runtime
