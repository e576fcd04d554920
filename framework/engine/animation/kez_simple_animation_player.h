#pragma once

#include <string_view>
#include <vector>

#include "runtime/animation/clip_player.h"
#include "runtime/flow/script.h"

namespace Kezmo::Animation {

/// Plays clips, by name or directly, each with the same cross-fade.
class KezSimpleAnimationPlayer : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezSimpleAnimationPlayer>& type);

  void OnCreate() override;
  void OnFirstFrame() override;

  /// Whatever else plays fades out.
  void PlayAnimation(const Runtime::Ref<Runtime::Clip>& clip);
  /// Stops everything, then plays the first of Clips with that name. Without one, nothing happens.
  void PlayAnimation(std::string_view clipName);
  void PlayMixer(const Runtime::Ref<Runtime::LinearMixer>& transition);
  void PlayMixer(const Runtime::Ref<Runtime::LinearMixer>& transition, float speed);

  Runtime::Ref<Runtime::ClipPlayer> AnimationComponent() const { return animationComponent; }
  /// That of the latest play.
  Runtime::PlaybackHandle CurrentState() const { return currentState; }

 protected:
  void SetAnimationComponent(Runtime::Ref<Runtime::ClipPlayer> player) {
    animationComponent = player;
  }
  void SetCurrentState(Runtime::PlaybackHandle state) { currentState = std::move(state); }

  float FadeDuration = 0.1f;                       ///< Seconds.
  std::vector<Runtime::Ref<Runtime::Clip>> Clips;  ///< The first is the start-up clip.
  bool IsPlayOnAwake = false;
  bool IsPlayOnStart = false;

 private:
  Runtime::Ref<Runtime::Clip> FindClip(std::string_view name) const;
  void PlayStartUpClip();

  Runtime::Ref<Runtime::ClipPlayer> animationComponent;
  Runtime::PlaybackHandle currentState;
};

}  // namespace Kezmo::Animation
