#pragma once

#include "framework/engine/animation/kez_simple_animation_player.h"
#include "runtime/flow/script.h"

namespace Runtime {
class Button;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// Animates the level-end panel. That panel is active when its scene loads and hides itself, so it
/// is the second time it is enabled that the player gets to see it.
class UIFade : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<UIFade>& type);

  void OnEnable() override;

  /// Plays the closing clip.
  virtual void NextAnimation();

  Runtime::Ref<Animation::KezSimpleAnimationPlayer> AnimationPlayer;
  float StartDelay = 0;                              ///< Seconds until the opening clip.
  Runtime::Ref<Runtime::SceneObject> CoinAnimation;  ///< Activated once the panel has settled.
  float NextAnimationTime = 0;                       ///< No effect.

 private:
  bool isAvaiable = false;
};

/// Closes the level-end panel when the button on its object is clicked.
class NextButtonHandler : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<NextButtonHandler>& type);

  void OnFirstFrame() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void ButtonHandler() { UIFade->NextAnimation(); }

  Runtime::Ref<Ostrane::UIFade> UIFade;
  Runtime::Ref<Runtime::Button> Button;

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() { click.Dispose(); }

 private:
  Runtime::Disposable click;
};

}  // namespace Kezmo::Ostrane
