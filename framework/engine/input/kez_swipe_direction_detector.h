#pragma once

#include "runtime/flow/script.h"
#include "runtime/world/stream.h"

namespace Kezmo::Input {

enum class KezSwipeDirection { None, Up, Down, Left, Right };

struct KezSwipeData {
  KezSwipeDirection Direction = KezSwipeDirection::None;
  Runtime::Vector2 EndPosition;    ///< Despite its name, where the swipe was measured from.
  Runtime::Vector2 StartPosition;  ///< Where the finger is now.
};

/// Sorts swipes into four directions, on release or again and again while the finger moves. In
/// content it is "Kezmo.Input.KezSwipeDetector".
class KezSwipeDetector : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezSwipeDetector>& type);

  void OnFrame() override;

  Runtime::Observable<const KezSwipeData&> OnSwipe() const { return onSwipe; }

 private:
  void DetectSwipe();

  Runtime::Stream<const KezSwipeData&> onSwipe;
  bool detectSwipeOnlyAfterRelease = false;
  float minDistanceForSwipe = 20;       ///< Points that one axis has to exceed.
  Runtime::Vector2 fingerDownPosition;  ///< The latest position of any touch.
  Runtime::Vector2 fingerUpPosition;    ///< What the next swipe is measured from.
};

}  // namespace Kezmo::Input
