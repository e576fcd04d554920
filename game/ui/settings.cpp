/*
 * Opens and closes a panel by animating its scale and alpha together, and flips the stored
 * vibration switch. Both directions go through BeginTransition, which drops what the last one left
 * pending before it starts anew. The two haptic images are set from HapticManager's value on the
 * first frame, on opening and after each flip.
 */
#include "game/ui/settings.h"

#include "game/ui/haptic_manager.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas_group.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void Settings::Describe(TypeBuilder<Settings>& type) {
  type.Field("FadeInDuration", &Settings::FadeInDuration);
  type.Field("FadeOutDuration", &Settings::FadeOutDuration);
  type.Field("OpenButton", &Settings::OpenButton);
  type.Field("CloseButton", &Settings::CloseButton);
  type.Field("HapticButton", &Settings::HapticButton);
  type.Field("SettingsPanel", &Settings::SettingsPanel);
  type.Field("SettingsPanelCanvasGroup", &Settings::SettingsPanelCanvasGroup);
  type.Field("HapticOnImage", &Settings::HapticOnImage);
  type.Field("HapticOffImage", &Settings::HapticOffImage);
}

void Settings::OnFirstFrame() {
  HapticButtonSetCurrentImage();
  RegisterEventHandlers();
}

void Settings::SettingsPanelOpen() {
  BeginTransition(1, FadeInDuration);
  SettingsPanel->SetActive(true);
  HapticButtonSetCurrentImage();
}

void Settings::SettingsPanelClose() {
  BeginTransition(0, FadeOutDuration);
  // Has to come after BeginTransition, which clears the same container. With a fade of 0.5 s,
  // reopening after 0.2 s clears this pending call too; otherwise it would hide the open panel 0.3
  // s later.
  transition.Add(After(FadeOutDuration, [this] { SettingsPanel->SetActive(false); }));
}

void Settings::HapticSetValue() {
  const Ref<HapticManager> haptics = HapticManager::Instance();
  if (!haptics) return;
  haptics->SetVibrationAvaiable(!haptics->VibrationAvaiable());
  HapticButtonSetCurrentImage();
}

void Settings::HapticButtonSetCurrentImage() {
  const Ref<HapticManager> haptics = HapticManager::Instance();
  // Without a HapticManager the switch shows as off, and HapticSetValue leaves it there.
  const bool isOn = haptics && haptics->VibrationAvaiable();
  HapticOnImage->SetActive(isOn);
  HapticOffImage->SetActive(!isOn);
}

void Settings::RegisterEventHandlers() {
  clicks.Add(OpenButton->OnClick().Subscribe(this, [this] { SettingsPanelOpen(); }));
  clicks.Add(CloseButton->OnClick().Subscribe(this, [this] { SettingsPanelClose(); }));
  clicks.Add(HapticButton->OnClick().Subscribe(this, [this] { HapticSetValue(); }));
}

void Settings::BeginTransition(float value, float seconds) {
  transition.Clear();
  transition.Add(
      Animate(SettingsPanel->GetTransform()).Scale(value, seconds).WithEase(Ease::Linear));
  transition.Add(Animate(SettingsPanelCanvasGroup).Fade(value, seconds).WithEase(Ease::Linear));
}

}  // namespace Kezmo::Ostrane
