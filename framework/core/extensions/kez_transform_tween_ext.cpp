/*
 * Plays a punch on a transform's scale and then restores it.
 */
#include "framework/core/extensions/kez_transform_tween_ext.h"

#include <utility>

#include "runtime/flow/tweens.h"

namespace Kezmo::Tween::Extensions::KezTransformExt {

using namespace Runtime;

Runtime::Tween DoPunchScale(Ref<Transform> src, std::function<void()> onCompleteAction,
                            float duration, float scaleMultiplier, Ease ease) {
  // Call this while the scale is at rest, as the value read here sets both the swing and the end.
  const Vector3 rest = src->LocalScale();
  return Tweens::Animate(src, src)
      .PunchScale(rest * scaleMultiplier, duration, /*vibrato=*/10, /*elasticity=*/1)
      .WithEase(ease)
      .Then([src, rest, action = std::move(onCompleteAction)] {
        // Restored before the action runs, so the action sees the final scale.
        src->SetLocalScale(rest);
        if (action) action();
      });
}

}  // namespace Kezmo::Tween::Extensions::KezTransformExt
