/*
 * Multiplies a small turn onto the right of the local rotation in each frame; at the default 5
 * degrees a full circle takes 72 frames.
 */
#include "framework/engine/effects/kez_continuous_rotater.h"

namespace Kezmo {

using namespace Runtime;

void KezContinuousRotater::Describe(TypeBuilder<KezContinuousRotater>& type) {
  type.Field("angle", &KezContinuousRotater::Angle);
  type.Field("axis", &KezContinuousRotater::Axis);
}

void KezContinuousRotater::OnFrame() {
  GetTransform().SetLocalRotation(GetTransform().LocalRotation() * AboutAxis(Axis, Angle));
}

}  // namespace Kezmo
