/*
 * Counts deeds just between Construct and Complete; Reset clears the amounts but leaves it to
 * Construct to open the counting.
 */
#include "samples/quests/tally_goal.h"

namespace Samples {

void TallyGoal::Construct(const Kezmo::Dependencies& deps) {
  // Set before the base call, so that a Complete reached from within it has the last word.
  isCounting = true;
  KezGoal::Construct(deps);
}

void TallyGoal::Complete() {
  isCounting = false;
  KezGoal::Complete();
}

void TallyGoal::Reset() {
  CurrentAmount().SetValue(0);
  IsCompleted().SetValue(false);
}

void TallyGoal::Count() {
  if (!isCounting) return;
  CurrentAmount().SetValue(CurrentAmount().Value() + 1);
  Evaluate();
}

}  // namespace Samples
