#pragma once

#include "framework/ai/kez_ai_target_controller_base.h"
#include "kit/character/khc_character_animation_controller.h"
#include "runtime/flow/script.h"

namespace Samples {

/// Walks its object round the walls to wherever a target controller says, rests, and asks again.
class Walker : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<Walker>& type);

  void OnFirstFrame() override { StartRoutine(Roam()); }

 private:
  Runtime::Routine Roam();
  void StepTowards(Runtime::Vector3 goal);

  Runtime::Ref<Kezmo::AI::KezAITargetControllerBase> controller;
  Runtime::Ref<Kezmo::HyperCasual::Animation::KhcCharacterAnimationController> figure;
  float speed = 2.5f;
  float stoppingDistance = 0.4f;  ///< More than the stride of the longest frame.
  float restSeconds = 0.6f;
};

}  // namespace Samples
