/*
 * Fills in a tutorial step when it starts and, if a goal is set, watches that goal to complete the
 * step.
 */
#include "samples/quests/tutorial_hint.h"

#include "runtime/base/log.h"

namespace Samples {

using namespace Runtime;

void TutorialHint::Describe(TypeBuilder<TutorialHint>& type) {
  // Takes over the base's fields, which would otherwise be missing from this type's description.
  type.Base<KezTutorialItemHandlerBase>();
  type.Field("text", &TutorialHint::text);
  type.Field("goal", &TutorialHint::goal);
}

void TutorialHint::WhenStarted() {
  TutorialItem()->Text = text;
  if (!goal) return;
  goalWatch.Set(goal->IsCompleted().Subscribe(this, [this](bool isReached) {
    // The watch is not ended with the step, so a goal reached later must find it no longer running
    // and leave it alone.
    if (isReached && TutorialItem()->IsRunning) TutorialItem()->Complete();
  }));
}

void TutorialHint::WhenCompleted() { Log::Info("Learnt {}", GetObject().Name()); }

}  // namespace Samples
