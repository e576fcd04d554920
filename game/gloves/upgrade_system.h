#pragma once

#include <vector>

#include "framework/engine/animation/kez_simple_animation_player.h"
#include "game/scene_singleton.h"
#include "game/shop/upgrade_button_datas.h"

namespace Runtime {
class UiRect;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class GloveColorHandler;

/// One entry of the upgrade panel.
struct Buttons {
  static void Describe(Runtime::TypeBuilder<Buttons>& type);

  Runtime::Ref<UpgradeButtonDatas> buttonDatas;
  Runtime::Ref<Runtime::SceneObject> buttonObject;  ///< No effect.
  Runtime::Ref<Runtime::UiRect> rectTransform;      ///< No effect.
};

/// The upgrade panel, and what the player has bought there. Track 0 is the glove's starting level,
/// track 1 the damage of a shot. Its object starts active, with a canvas group at alpha 0.
class UpgradeSystem : public KezSceneSingletonBase<UpgradeSystem> {
 public:
  static void Describe(Runtime::TypeBuilder<UpgradeSystem>& type);

  /// Unlike other singletons, it is never initialised before somebody asks for it.
  void OnCreate() override {}
  void OnFirstFrame() override;

  /// Both are 1 until the panel has looked at its tracks.
  virtual int GetStartLevelValue() const { return ValueOfTrack(0); }
  virtual int GetDamageValue() const { return ValueOfTrack(1); }

  /// Buys the next step of that track, if there is one and the player can pay for it.
  void Upgrade(int index);
  /// Shows the next price and whether it is within reach, for every track or for one.
  void ButtonControl();
  void ButtonControlSub(int index);

 protected:
  virtual void RegisterEventHandlers();

 private:
  int ValueOfTrack(int index) const;
  UpgradeButtonDatas& SelectTrack(int index);
  void OpenPanel();

  std::vector<Buttons> buttons;
  std::vector<Runtime::Ref<UpgradeButtonHandler>> upgradeButtonHandler;  ///< One for each of them.
  Runtime::Ref<UpgradeButtonDatas> upgradeButtonDatas;  ///< The track that was looked at last.
  Runtime::Ref<Animation::KezSimpleAnimationPlayer> AnimationPlayer;
  Runtime::Ref<GloveColorHandler> gloveColorHandler;
};

}  // namespace Kezmo::Ostrane
