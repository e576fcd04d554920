#pragma once

#include "runtime/flow/script.h"
#include "runtime/input/fingers.h"

namespace Kezmo::Ostrane {

/// Announces the player's drags on the bus. They steer nothing: CharacterMovement reads the pointer
/// itself.
class PlayerSwerve : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<PlayerSwerve>& type);

  void OnFirstFrame() override { RegisterEventHandlers(); }
  void OnDestroy() override { UnRegisterEventHandlers(); }

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() { subscriptions.Clear(); }

 private:
  void FingerTouch_OnFingerDown(const Runtime::Finger& finger);
  void FingerTouch_OnFingerUpdate(const Runtime::Finger& finger);
  void FingerTouch_OnFingerUp(const Runtime::Finger& finger);

  float _speedMultiplier = 1;
  Runtime::CompositeDisposable subscriptions;
};

}  // namespace Kezmo::Ostrane
