/*
 * Shakes by setting the gains of the camera's noise, which hold until they are set again. A timed
 * shake is a routine that starts the noise, waits and then zeroes it.
 */
#include "framework/engine/cameras/kez_virtual_vibration_camera.h"

namespace Kezmo::Rendering {

using namespace Runtime;

void KezVirtualVibrationCamera::Shake(float amplitude, float frequency, float duration) {
  // The earlier routine must end first, or its StopShake would cut the new shake short.
  lastShakeCoroutine.Dispose();
  lastShakeCoroutine = StartRoutine(TimedShake(amplitude, frequency, duration));
}

void KezVirtualVibrationCamera::StartShake(float amplitude, float frequency) {
  CamNoise()->amplitudeGain = amplitude;
  CamNoise()->frequencyGain = frequency;
}

Ref<CameraNoise> KezVirtualVibrationCamera::CamNoise() {
  if (!camNoise) camNoise = VirtualCamera()->Noise();
  return camNoise;
}

Routine KezVirtualVibrationCamera::TimedShake(float amplitude, float frequency, float duration) {
  StartShake(amplitude, frequency);
  co_await Wait::Seconds(duration);
  StopShake();
}

}  // namespace Kezmo::Rendering
