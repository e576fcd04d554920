/*
 * Runs the picture source's routine with a callback that puts each avatar on the next free seat
 * and, at the last seat, tells the source to stop.
 */
#include "samples/quests/fan_row.h"

#include "framework/services/random_user/kez_local_random_user_controller.h"

namespace Samples {

using namespace Runtime;
using Kezmo::RandomUserApi::KezLocalRandomUserController;

void FanRow::Describe(TypeBuilder<FanRow>& type) { type.Field("seats", &FanRow::seats); }

void FanRow::OnFirstFrame() {
  // The callback takes a seat before it compares the counts, so it needs at least one.
  if (seats.empty()) return;
  const auto source = Find<KezLocalRandomUserController>();
  StartRoutine(source->GetRandomUserPictureCoroutine([this, source](Ref<Sprite> avatar) {
    const Ref<Image> seat = seats[takenCount++];
    seat->SetSprite(avatar);
    Animate(seat->GetTransform()).Scale(1, 0.3f).WithEase(Ease::OutBack);
    source->IsGetRandomUserPictureCoroutineCancelled = takenCount == seats.size();
  }));
}

}  // namespace Samples
