#pragma once

#include "runtime/input/input.h"

/// Turns this frame's finger drag into a steering value.
namespace Kezmo::Utils::KezInputUtil {

inline constexpr float kDefaultSteeringSpeed = 3;

/// From -1 to 1, by the first touch alone. Exactly 0 when it has not moved along that axis.
float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile = kDefaultSteeringSpeed);
float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile = kDefaultSteeringSpeed);

/// Not clamped. The size comes from the whole movement, the sign from that axis.
float ConvertTouchToAxisX(const Runtime::Touch& touch,
                          float steeringSpeedForMobile = kDefaultSteeringSpeed);
float ConvertTouchToAxisY(const Runtime::Touch& touch,
                          float steeringSpeedForMobile = kDefaultSteeringSpeed);

}  // namespace Kezmo::Utils::KezInputUtil
