/*
 * Keeps the run's clocks. BeginFrame moves real and scaled time on by one frame and adds the
 * scaled part to the unsimulated time, which TakePhysicsStep then uses up in fixed steps.
 */
#include "runtime/world/time.h"

#include <algorithm>

#include "runtime/base/errors.h"
#include "runtime/base/run.h"

namespace Runtime {

double Time::Now() { return Run::Get<Time>().now; }
double Time::RealNow() { return Run::Get<Time>().realNow; }
float Time::Delta() { return Run::Get<Time>().delta; }
float Time::RealDelta() { return Run::Get<Time>().realDelta; }
std::int64_t Time::FrameCount() { return Run::Get<Time>().frameCount; }
float Time::Scale() { return Run::Get<Time>().scale; }

void Time::SetScale(float scale) {
  // Negating the whole range refuses NaN too, since comparisons with it are false.
  if (!(scale >= 0 && scale <= 100)) {
    throw ArgumentOutOfRangeError("scale", "The time scale must be from 0 to 100");
  }
  Run::Get<Time>().scale = scale;
}

float Time::PhysicsProgress() {
  return std::clamp(static_cast<float>(Run::Get<Time>().unsimulated) / kPhysicsStep, 0.0f, 1.0f);
}

void Time::BeginFrame(float realSeconds) {
  // Zero, negative or NaN seconds count as no time, and a long frame is cut short for both clocks.
  realDelta = realSeconds > 0 ? std::min(realSeconds, kLongestFrame) : 0;
  delta = realDelta * scale;
  realNow += realDelta;
  now += delta;
  unsimulated += delta;
  ++frameCount;
}

bool Time::TakePhysicsStep() {
  if (!HasReached(unsimulated, kPhysicsStep)) return false;
  unsimulated -= kPhysicsStep;
  return true;
}

}  // namespace Runtime
