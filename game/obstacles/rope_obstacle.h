#pragma once

#include "framework/engine/animation/kez_simple_animation_player.h"
#include "runtime/flow/script.h"

namespace Runtime {
class ClipPlayer;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// A rope across the track. It knocks the runner back until shots have cut it.
class RopeObstacle : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<RopeObstacle>& type);

  void OnFirstFrame() override { RegisterEventHandlers(); }
  void OnTriggerContact(Runtime::Collider& other) override;

  float Level = 0;  ///< It is cut below 1.
  Runtime::Ref<Animation::KezSimpleAnimationPlayer> AnimationPlayer;

 protected:
  virtual void RegisterEventHandlers();

 private:
  void TakeHit(int damage);
  void Cut();

  Runtime::Ref<Runtime::ClipPlayer> animationComponent;
  Runtime::Ref<Runtime::Collider> col;
};

}  // namespace Kezmo::Ostrane
