/*
 * Turns the object in each frame by its speed times the frame's length, so 0.02 seconds at 10
 * degrees per second give 0.2 degrees, whatever the frame rate.
 */
#include "framework/engine/effects/kez_continuous_blob_light_projector.h"

#include "runtime/world/time.h"

namespace Kezmo {

using namespace Runtime;

void KezContinuousBlobLightProjector::Describe(TypeBuilder<KezContinuousBlobLightProjector>& type) {
  type.Field("speed", &KezContinuousBlobLightProjector::speed);
}

void KezContinuousBlobLightProjector::OnFrame() {
  Transform& transform = GetTransform();
  transform.SetRotation(AboutAxis(transform.Forward(), Speed() * Time::Delta()) *
                        transform.Rotation());
}

}  // namespace Kezmo
