/*
 * Runs a sequence of two fades, to alpha 0 and back to 1, whose completion restarts it, so it
 * loops until it is paused or ended. StartEffect ends an earlier sequence first, so that two never
 * drive the same group.
 */
#include "framework/engine/effects/kez_continuous_canvas_group_fade_in_out_effect.h"

namespace Kezmo::Effects {

using namespace Runtime;

void KezContinuousCanvasGroupFadeInOutEffect::Describe(
    TypeBuilder<KezContinuousCanvasGroupFadeInOutEffect>& type) {
  type.Field("fadeInDuration", &KezContinuousCanvasGroupFadeInOutEffect::fadeInDuration);
  type.Field("fadeOutDuration", &KezContinuousCanvasGroupFadeInOutEffect::fadeOutDuration);
  type.Field("canvasGroup", &KezContinuousCanvasGroupFadeInOutEffect::canvasGroup);
}

void KezContinuousCanvasGroupFadeInOutEffect::StartEffect() {
  EndSequence();
  const auto group = Animate(CanvasGroup());
  fadeSequence = Tween::Sequence(this)
                     .Append(group.Fade(0, fadeInDuration))
                     .Append(group.Fade(1, fadeOutDuration))
                     .InRealTime()
                     .Then([this] { RestartEffect(); });
}

void KezContinuousCanvasGroupFadeInOutEffect::EndSequence() {
  // The member is emptied before the sequence completes, so a RestartEffect called on completion
  // finds nothing to revive.
  std::exchange(fadeSequence, {}).Complete();
}

}  // namespace Kezmo::Effects
