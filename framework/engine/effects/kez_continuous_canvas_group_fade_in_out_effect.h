#pragma once

#include "runtime/flow/script.h"
#include "runtime/ui/canvas_group.h"

namespace Kezmo::Effects {

/// Fades a canvas group out and in, over and over, in real time, while it is enabled.
class KezContinuousCanvasGroupFadeInOutEffect : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezContinuousCanvasGroupFadeInOutEffect>& type);

  void OnEnable() override { StartEffect(); }
  void OnDisable() override { EndSequence(); }

  void StartEffect();
  void RestartEffect() { fadeSequence.Restart(); }
  /// Leaves the alpha where it is.
  void StopEffect() { fadeSequence.Pause(); }

 protected:
  Runtime::Ref<Runtime::CanvasGroup> CanvasGroup() { return FindOnce(canvasGroup); }

 private:
  void EndSequence();

  float fadeInDuration = 0.5f;   ///< Seconds down to transparent, despite its name.
  float fadeOutDuration = 0.5f;  ///< Seconds back up to opaque.
  Runtime::Ref<Runtime::CanvasGroup> canvasGroup;
  Runtime::Tween fadeSequence;
};

}  // namespace Kezmo::Effects
