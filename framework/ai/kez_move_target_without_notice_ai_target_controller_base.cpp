/*
 * Alternates between the real target and random points near the owner, using two chained routines.
 * GoToNext starts Approach, which tries once a frame until there is a target and then hands over
 * to MakeDetours. That loop ends only after a call to IsReachedToTargetPosition has set the shared
 * flag, so somebody has to keep polling it.
 */
#include "framework/ai/kez_move_target_without_notice_ai_target_controller_base.h"

#include "runtime/base/random.h"

namespace Kezmo::AI {

using namespace Runtime;

Ref<Transform> KezMoveTargetWithoutNoticeAITargetControllerBase::GoToNext() {
  StartRoutine(Approach());
  return nullptr;
}

bool KezMoveTargetWithoutNoticeAITargetControllerBase::IsReachedToTargetPosition(
    float stoppingDistance) {
  if (!Target()) return false;
  isReachedToTargetPosition = HorizontalDistanceTo(Target()->Position()) < stoppingDistance;
  return isReachedToTargetPosition;
}

Routine KezMoveTargetWithoutNoticeAITargetControllerBase::Approach() {
  // Lets a round that is still running from an earlier call stop, provided it checks its loop
  // before MakeDetours clears the flag again.
  isReachedToTargetPosition = true;
  do {
    co_await Wait::NextFrame();
  } while (!AimAt(GetCurrentTarget()));
  co_await MakeDetours();
}

Routine KezMoveTargetWithoutNoticeAITargetControllerBase::MakeDetours() {
  isReachedToTargetPosition = false;
  while (!isReachedToTargetPosition) {
    co_await Wait::Seconds(goingCollectableItemDuration);
    const int x = DrawOffset();
    const int z = DrawOffset();
    GoToPosition(Owner()->Position() + Vector3(x, 0, z));

    co_await Wait::Seconds(deflectionDuration);
    // If the current target has gone missing meanwhile, the one taken last is aimed at again.
    const Ref<Transform> current = GetCurrentTarget();
    if (AimAt(current ? current : Target())) GoToPosition(TargetPosition());
  }
}

// The list has nothing between -5 and 5, so a detour point is 5 to 10 units off on each axis, or
// about 7 to 14 away in all.
int KezMoveTargetWithoutNoticeAITargetControllerBase::DrawOffset() const {
  return randomMinMaxList[Random::Range(0, static_cast<int>(randomMinMaxList.size()))];
}

}  // namespace Kezmo::AI
