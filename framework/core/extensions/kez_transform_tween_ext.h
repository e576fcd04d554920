#pragma once

#include <functional>

#include "runtime/flow/tween.h"
#include "runtime/world/transform.h"

namespace Kezmo::Tween::Extensions::KezTransformExt {

/// Swings the local scale by `scaleMultiplier` of itself, and ends at exactly the scale of now. The
/// tween belongs to `src`, so `onCompleteAction` may outlive the caller.
Runtime::Tween DoPunchScale(Runtime::Ref<Runtime::Transform> src,
                            std::function<void()> onCompleteAction = {}, float duration = 0.25f,
                            float scaleMultiplier = 0.1f,
                            Runtime::Ease ease = Runtime::Ease::InOutBounce);

}  // namespace Kezmo::Tween::Extensions::KezTransformExt
