#pragma once

#include "runtime/flow/script.h"

namespace Runtime {
class Button;
class CanvasGroup;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// The settings panel and its vibration switch.
class Settings : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<Settings>& type);

  void OnFirstFrame() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  /// Each takes over from the other, should that still be under way.
  virtual void SettingsPanelOpen();
  virtual void SettingsPanelClose();
  /// Flips the vibration switch.
  virtual void HapticSetValue();
  virtual void HapticButtonSetCurrentImage();

  float FadeInDuration = 0;
  float FadeOutDuration = 0;
  Runtime::Ref<Runtime::Button> OpenButton;
  Runtime::Ref<Runtime::Button> CloseButton;
  Runtime::Ref<Runtime::Button> HapticButton;
  Runtime::Ref<Runtime::SceneObject> SettingsPanel;
  Runtime::Ref<Runtime::CanvasGroup> SettingsPanelCanvasGroup;
  Runtime::Ref<Runtime::SceneObject> HapticOnImage;
  Runtime::Ref<Runtime::SceneObject> HapticOffImage;

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() { clicks.Clear(); }

 private:
  /// Takes the panel's scale and alpha to `value`.
  void BeginTransition(float value, float seconds);

  Runtime::CompositeDisposable clicks;
  Runtime::CompositeDisposable transition;
};

}  // namespace Kezmo::Ostrane
