/*
 * Derives a signed axis value from a touch's movement, either for a touch that the caller passes
 * or for the first current one, which is also clamped.
 */
#include "framework/core/utilities/kez_input_util.h"

#include <algorithm>

namespace Kezmo::Utils::KezInputUtil {

using namespace Runtime;

namespace {

constexpr int kX = 0;
constexpr int kY = 1;

float Convert(const Touch& touch, int axis, float speed) {
  const float sign = touch.delta[axis] < 0 ? -1 : 1;
  return glm::length(touch.delta) * touch.deltaTime * sign * speed;
}

float FirstTouchAxis(int axis, float speed) {
  const auto touches = Input::Touches();
  // Convert counts a zero delta as positive, so without this test a purely vertical drag would
  // steer sideways too.
  if (touches.empty() || touches.front().delta[axis] == 0) return 0;
  return std::clamp(Convert(touches.front(), axis, speed), -1.0f, 1.0f);
}

}  // namespace

float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile) {
  return FirstTouchAxis(kX, steeringSpeedForMobile);
}

float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile) {
  return FirstTouchAxis(kY, steeringSpeedForMobile);
}

float ConvertTouchToAxisX(const Touch& touch, float steeringSpeedForMobile) {
  return Convert(touch, kX, steeringSpeedForMobile);
}

float ConvertTouchToAxisY(const Touch& touch, float steeringSpeedForMobile) {
  return Convert(touch, kY, steeringSpeedForMobile);
}

}  // namespace Kezmo::Utils::KezInputUtil
