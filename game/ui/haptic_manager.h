#pragma once

#include "game/events.h"
#include "game/scene_singleton.h"

namespace Kezmo::Ostrane {

/// Plays the haptics that the game asks for, unless the player has switched vibration off.
class HapticManager : public KezSceneSingletonBase<HapticManager> {
 public:
  void OnFirstFrame() override { RegisterEventHandlers(); }

  /// The stored switch. It is on for a new player.
  bool VibrationAvaiable() const;
  void SetVibrationAvaiable(bool isOn);

  virtual void Haptic(const HapticEvents::HapticStart& request);

 protected:
  virtual void RegisterEventHandlers();
};

}  // namespace Kezmo::Ostrane
