#include "framework/engine/input/kez_swipe_detector.h"

#include "runtime/input/input.h"
#include "runtime/ui/ui.h"
#include "runtime/world/time.h"

namespace Kezmo {

using namespace Runtime;

void KezSwipeDetector::OnFrame() {
  const std::span<const Touch> touches = Runtime::Input::Touches();
  if (touches.empty()) return;

  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Pressed) {
    isTouchUI = Ui::IsPointerOver();
    if (isTouchUI) return;
    touchTimeStart = Time::Now();
    startPos = touch.position;
    onSwipeStarted.Emit(startPos);
  } else if (touch.phase == TouchPhase::Lifted && !isTouchUI) {
    onSwipe.Emit(startPos - touch.position, static_cast<float>(Time::Now() - touchTimeStart));
  }
}

}  // namespace Kezmo
