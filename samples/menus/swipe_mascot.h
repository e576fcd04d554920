#pragma once

#include "framework/engine/input/kez_swipe_detector.h"
#include "framework/engine/input/kez_swipe_direction_detector.h"
#include "kit/character/khc_character_animation_controller.h"
#include "runtime/flow/script.h"
#include "runtime/ui/label.h"

namespace Samples {

/// Makes a figure hop and face the way of each swipe, and tells what the two detectors saw.
class SwipeMascot : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<SwipeMascot>& type);

  void OnFirstFrame() override;

 private:
  void Face(Kezmo::Input::KezSwipeDirection direction);

  Runtime::Ref<Kezmo::Input::KezSwipeDetector> directions;
  Runtime::Ref<Kezmo::KezSwipeDetector> strokes;
  Runtime::Ref<Kezmo::HyperCasual::Animation::KhcCharacterAnimationController> figure;
  Runtime::Ref<Runtime::Label> directionLabel;
  Runtime::Ref<Runtime::Label> strokeLabel;
};

}  // namespace Samples
