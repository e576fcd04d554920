/*
 * Republishes finger signals on the message bus as the start, the course and the end of a swerve.
 * The subscriptions are gathered in one group, which is cleared when the script is destroyed.
 */
#include "game/runner/player_swerve.h"

#include <functional>

#include "game/events.h"
#include "runtime/input/input.h"
#include "runtime/world/time.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

using FingerTouchStates = TouchEvents::FingerTouchStates;

void PlayerSwerve::Describe(TypeBuilder<PlayerSwerve>& type) {
  type.Field("_speedMultiplier", &PlayerSwerve::_speedMultiplier);
}

void PlayerSwerve::RegisterEventHandlers() {
  // Binds a handler to this object and puts its subscription into the group, so that a listener
  // added this way is dropped along with the others.
  const auto listen = [this](const auto& fingers, auto handler) {
    subscriptions.Add(fingers.Subscribe(this, std::bind_front(handler, this)));
  };
  listen(Fingers::OnDown(), &PlayerSwerve::FingerTouch_OnFingerDown);
  listen(Fingers::OnUpdate(), &PlayerSwerve::FingerTouch_OnFingerUpdate);
  listen(Fingers::OnUp(), &PlayerSwerve::FingerTouch_OnFingerUp);
}

void PlayerSwerve::FingerTouch_OnFingerDown(const Finger& /*finger*/) {
  KezMessageBus::Publish(FingerTouchStates::OnSwerveStart{});
}

void PlayerSwerve::FingerTouch_OnFingerUpdate(const Finger& finger) {
  if (!Input::IsPointerHeld()) return;
  // The movement is scaled by the frame's length: 50 with a multiplier of 2 and a frame of 0.02
  // seconds is published as 2.
  KezMessageBus::Publish(FingerTouchStates::OnSwerve{.vector2 = finger.scaledMovement *
                                                                _speedMultiplier * Time::Delta()});
}

void PlayerSwerve::FingerTouch_OnFingerUp(const Finger& /*finger*/) {
  KezMessageBus::Publish(FingerTouchStates::OnSwerveEnd{});
}

}  // namespace Kezmo::Ostrane
