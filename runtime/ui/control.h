#pragma once

#include "runtime/ui/ui_element.h"

namespace Runtime {

/// An element that follows one finger at a time, from a press on it or on one of its descendants
/// to the release. Positions are points on the screen.
class Control : public UiElement {
 public:
  static void Describe(TypeBuilder<Control>& type);

  /// Running, and neither it nor a group above it is switched to refuse the player.
  bool IsUsable() const;
  bool StopsPointer() const override { return true; }

  /// One that is not still keeps the pointer from what lies behind it.
  bool interactable = true;

 protected:
  friend class PointerRouter;

  Control() = default;

  /// Whether a finger that starts to drag on a control within this one passes to this one.
  virtual bool TakesOverDrags() const { return false; }

  virtual void OnPress(Vector2 /*position*/) {}
  /// In every frame of the hold, the first too. `isOver` tells whether a press there would reach
  /// it.
  virtual void OnHold(Vector2 position, bool isOver) = 0;
  /// Follows every press. `isOver` is also false when the finger was taken from it.
  virtual void OnRelease(bool isOver) = 0;
};

}  // namespace Runtime
