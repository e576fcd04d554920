/*
 * Plays a requested haptic if a stored preference allows it; the preference is read at each
 * request, so flipping it counts from the next one on.
 */
#include "game/ui/haptic_manager.h"

#include "runtime/storage/preferences.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr char kKey[] = "Vibration";

}  // namespace

// A missing entry reads as 1, which is on; a stored value other than 1 reads as off.
bool HapticManager::VibrationAvaiable() const { return Preferences::GetInt(kKey, 1) == 1; }

void HapticManager::SetVibrationAvaiable(bool isOn) { Preferences::SetInt(kKey, isOn ? 1 : 0); }

void HapticManager::Haptic(const HapticEvents::HapticStart& request) {
  if (VibrationAvaiable()) Haptics::Play(request.HapticType);
}

void HapticManager::RegisterEventHandlers() {
  KezMessageBus::OnEvent<HapticEvents::HapticStart>().Subscribe(
      this, [this](const auto& request) { Haptic(request); });
}

}  // namespace Kezmo::Ostrane
