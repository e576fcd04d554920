#pragma once

#include "runtime/flow/script.h"
#include "runtime/world/stream.h"

namespace Kezmo {

/// Reports the raw swipe of the first touch, unless that began over the UI. For swipes by
/// direction, see Input::KezSwipeDetector.
class KezSwipeDetector : public Runtime::Script {
 public:
  void OnFrame() override;

  /// With the position of the press.
  Runtime::Observable<Runtime::Vector2> OnSwipeStarted() const { return onSwipeStarted; }
  /// On release: the way from the end back to the start, and the seconds of game time it took.
  Runtime::Observable<Runtime::Vector2, float> OnSwipe() const { return onSwipe; }
  /// Stays silent: a touch reports only its two ends, and the mouse counts as a touch.
  Runtime::Observable<Runtime::Vector2, float> OnSwipeUpdate() const { return onSwipeUpdate; }

 private:
  Runtime::Stream<Runtime::Vector2> onSwipeStarted;
  Runtime::Stream<Runtime::Vector2, float> onSwipe;
  Runtime::Stream<Runtime::Vector2, float> onSwipeUpdate;
  bool isTouchUI = false;
  double touchTimeStart = 0;
  Runtime::Vector2 startPos;
};

}  // namespace Kezmo
