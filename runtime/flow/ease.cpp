#include "runtime/flow/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace Runtime {
namespace {

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A dropped ball, backwards in time: each arc is half as long and a quarter as high as the next.
float Bounce(float t) {
  const float fromPeak = (1 - t) * 2.75f;
  float peak = 0;
  float halfWidth = 1;
  for (int arc = 0; arc < 3 && fromPeak > peak + halfWidth; ++arc) {
    peak += 1.5f * halfWidth;
    halfWidth /= 2;
  }
  return halfWidth * halfWidth - Quad(fromPeak - peak);
}

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;

  constexpr float (*kCurves[])(float) = {Sine, Quad, Cubic, Circ, Back, Bounce};
  const int index = static_cast<int>(ease) - 1;
  if (index < 0 || index / 3 >= std::ssize(kCurves)) return progress;

  const auto in = kCurves[index / 3];
  switch (index % 3) {
    case 0:
      return in(progress);
    case 1:
      return 1 - in(1 - progress);
    default:
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace Runtime
