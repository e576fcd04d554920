#include "framework/engine/input/kez_swipe_direction_detector.h"

#include "runtime/input/input.h"

namespace Kezmo::Input {

using namespace Runtime;

void KezSwipeDetector::Describe(TypeBuilder<KezSwipeDetector>& type) {
  type.Field("detectSwipeOnlyAfterRelease", &KezSwipeDetector::detectSwipeOnlyAfterRelease);
  type.Field("minDistanceForSwipe", &KezSwipeDetector::minDistanceForSwipe);
}

void KezSwipeDetector::OnFrame() {
  for (const Touch& touch : Runtime::Input::Touches()) {
    if (touch.phase == TouchPhase::Pressed) fingerUpPosition = fingerDownPosition = touch.position;

    const bool countsMove = touch.phase == TouchPhase::Dragged && !detectSwipeOnlyAfterRelease;
    if (countsMove || touch.phase == TouchPhase::Lifted) {
      fingerDownPosition = touch.position;
      DetectSwipe();
    }
  }
}

void KezSwipeDetector::DetectSwipe() {
  const Vector2 way = fingerDownPosition - fingerUpPosition;
  const Vector2 length = glm::abs(way);
  if (length.x <= minDistanceForSwipe && length.y <= minDistanceForSwipe) return;

  using enum KezSwipeDirection;
  const KezSwipeDirection vertical = way.y > 0 ? Up : Down;
  const KezSwipeDirection horizontal = way.x > 0 ? Right : Left;
  onSwipe.Emit({.Direction = length.y > length.x ? vertical : horizontal,
                .EndPosition = fingerUpPosition,
                .StartPosition = fingerDownPosition});
  fingerUpPosition = fingerDownPosition;
}

}  // namespace Kezmo::Input
