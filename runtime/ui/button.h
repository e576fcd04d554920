#pragma once

#include "runtime/ui/control.h"
#include "runtime/world/stream.h"

namespace Runtime {

/// Clicks when a finger that pressed it is lifted over it. Its whole rectangle counts, so it needs
/// no image.
class Button : public Control {
 public:
  static void Describe(TypeBuilder<Button>& type);

  /// Every listener runs, whatever an earlier one does to the button, and also after one throws.
  const Observable<>& OnClick() const { return clicks; }
  /// As a tap on it would: nothing happens unless it is usable.
  void Click();
  /// Runs the listeners whether or not it is usable.
  void TellListeners() const { clicks.EmitGuarded(); }
  void RemoveListeners() { clicks = Stream<>(); }

  void Restyle(UiFrame& frame) const override;

  float pressedScale = 0.93f;
  Color pressedTint{0.9f, 0.9f, 0.9f};
  Color lockedTint;  ///< While its own `interactable` is off.

 private:
  void OnHold(Vector2 position, bool isOver) override;
  void OnRelease(bool isOver) override;

  Stream<> clicks;
  double lastPressedTime = -1;
};

}  // namespace Runtime
