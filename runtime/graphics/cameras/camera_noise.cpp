/*
 * Makes a smooth shake out of sine waves: OnFrame advances one phase, and Shift and Turn read
 * different channels of it without changing it.
 */
#include "runtime/graphics/cameras/camera_noise.h"

#include <cmath>

#include "runtime/reflect/type_builder.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

constexpr float kShiftPerGain = 0.1f;
constexpr double kRadiansPerSecond = 11;

}  // namespace

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type) {
  type.Field("amplitudeGain", &CameraNoise::amplitudeGain);
  type.Field("frequencyGain", &CameraNoise::frequencyGain);
}

// Adding up the phase lets frequencyGain change the speed without a jump in the wave.
void CameraNoise::OnFrame() { phase += kRadiansPerSecond * frequencyGain * Time::Delta(); }

Vector3 CameraNoise::Shift() const { return Sample(0) * kShiftPerGain; }

Quaternion CameraNoise::Turn() const { return FromEuler(Sample(1)); }

Vector3 CameraNoise::Sample(float channel) const {
  Vector3 sample;
  for (int axis = 0; axis < 3; ++axis) {
    // Two waves whose rates have no simple ratio never seem to repeat.
    const double offset = 3 * channel + axis;
    const double own = phase * (1 + 0.07 * offset) + 2.4 * offset;
    sample[axis] = static_cast<float>(0.65 * std::sin(own) + 0.35 * std::sin(2.31 * own));
  }
  return sample * amplitudeGain;
}

}  // namespace Runtime
