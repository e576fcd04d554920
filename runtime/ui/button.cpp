/*
 * Turns a release over the button into a click, and draws the press from the last moment a finger
 * was held over it, so sliding off lets it rise.
 */
#include "runtime/ui/button.h"

#include <algorithm>

#include "runtime/reflect/type_builder.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Control>();
  type.Field("pressedScale", &Button::pressedScale);
  type.Field("pressedTint", &Button::pressedTint);
  type.Field("lockedTint", &Button::lockedTint);
}

void Button::Click() {
  if (IsUsable()) TellListeners();
}

void Button::Restyle(UiFrame& frame) const {
  // It goes down at once and rises gently, so the quickest tap is seen.
  const auto sincePressed = static_cast<float>(Time::RealNow() - lastPressedTime);
  // Runs from 1 at the press to 0 after 0.1 seconds. Halfway, at 0.05, a pressedScale of 0.93
  // gives a scale of 0.965.
  const float depth = std::max(1 - sincePressed / kRiseSeconds, 0.0f);
  frame.Shrink(glm::mix(1.0f, pressedScale, depth));
  frame.tint = frame.tint * (Colors::kWhite + (pressedTint - Colors::kWhite) * depth);
  if (!interactable) frame.tint = frame.tint * lockedTint;
}

void Button::OnHold(Vector2 /*position*/, bool isOver) {
  if (isOver) lastPressedTime = Time::RealNow();
}

void Button::OnRelease(bool isOver) {
  if (isOver) Click();
}

}  // namespace Runtime
