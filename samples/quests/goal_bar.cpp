/*
 * Ties a goal to its bar: each new amount rewrites the count, with the required amount read
 * afresh, and slides the fill to the goal's percentage.
 */
#include "samples/quests/goal_bar.h"

#include <fmt/core.h>

namespace Samples {

using namespace Runtime;

void GoalBar::Describe(TypeBuilder<GoalBar>& type) {
  type.Field("goal", &GoalBar::goal);
  type.Field("caption", &GoalBar::caption);
  type.Field("count", &GoalBar::count);
  type.Field("fill", &GoalBar::fill);
}

void GoalBar::OnFirstFrame() {
  caption->SetText(goal->Description().Value());
  goal->CurrentAmount().Subscribe(this, [this](int amount) { ShowAmount(amount); });
}

void GoalBar::ShowAmount(int amount) {
  count->SetText(fmt::format("{}/{}", amount, goal->RequiredAmount().Value()));
  // Ends the slide to the previous amount, so that two tweens do not write the same fill.
  Tween::StopAllOf(fill);
  Animate(fill).Value(&Image::fillAmount, goal->EvaluatePercent(), 0.2f);
}

}  // namespace Samples
