/*
 * Turns a held finger into a push no longer than 1 and moves the knob along. It reckons in the
 * joystick's own rectangle, so scales and turns above it cancel out.
 */
#include "runtime/ui/joystick.h"

#include "runtime/base/errors.h"
#include "runtime/world/scene_object.h"

namespace Runtime {

void Joystick::Describe(TypeBuilder<Joystick>& type) {
  type.Base<Control>();
  type.Field("knob", &Joystick::knob);
  type.Field("reach", &Joystick::reach);
  type.Field("deadZone", &Joystick::deadZone);
}

void Joystick::OnValidate() {
  if (reach <= 0) throw FormatError("A joystick's reach must be above 0");
}

void Joystick::OnHold(Vector2 position, bool /*isOver*/) {
  const UiFrame frame = UiFrame::Of(GetObject());
  if (const std::optional<Vector2> local = frame.ToLocal(position)) {
    PushTo(*local - frame.rect.Center());
  }
}

void Joystick::PushTo(Vector2 offset) {
  // With a reach of 60, an offset of 30 gives 0.5, while 90 is divided by its own length and gives
  // 1. The knob shows even a push that the dead zone swallows.
  const Vector2 share = offset / glm::max(glm::length(offset), reach);
  push = glm::length(share) < deadZone ? Vector2(0) : share;
  if (knob) knob->SetLocalPosition({share * reach, 0});
}

}  // namespace Runtime
