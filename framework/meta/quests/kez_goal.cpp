/*
 * Tracks an amount against a required one and reports start, progress, completion and skipping, to
 * direct subscribers through the goal's streams and to everyone else over the message bus.
 * Evaluate and Skip both finish through Complete, which acts once until Construct reopens the
 * goal.
 */
#include "framework/meta/quests/kez_goal.h"

#include "framework/core/bus/kez_message_bus.h"
#include "framework/meta/quests/kez_quest_events.h"
#include "framework/meta/quests/save_progress.h"

namespace Kezmo::Quest::Goal {

using Events::KezQuestGoalEvents;
using Reactive::KezMessageBus;

void KezGoal::Describe(Runtime::TypeBuilder<KezGoal>& type) {
  type.Base<KezCustomAssetConfigBase>();
  type.Field("Name", &KezGoal::name).JsonMarked();
  type.Field("Description", &KezGoal::description).JsonMarked();
  type.Field("RequiredAmount", &KezGoal::requiredAmount).JsonMarked();
  type.Field("IsCompleted", &KezGoal::isCompleted).JsonMarked();
  type.Field("CurrentAmount", &KezGoal::currentAmount).JsonMarked();
}

void KezGoal::Construct(const Dependencies& /*deps*/) {
  // Since the amount stays, a goal that had reached its target completes again at the next
  // Evaluate.
  isCompleted.SetValue(false);
  KezMessageBus::Publish(KezQuestGoalEvents::OnStarted{.Goal = this});
}

float KezGoal::EvaluatePercent() const {
  // Without the casts, 3 of 4 would be an integer division and give 0 instead of 0.75.
  return static_cast<float>(currentAmount.Value()) / static_cast<float>(requiredAmount.Value());
}

void KezGoal::Complete() {
  if (isCompleted.Value()) return;
  // Must come before the reports: the quest evaluates its open goals in response and would
  // otherwise run into this one again.
  isCompleted.SetValue(true);
  onCompleted.Emit(*this);
  KezMessageBus::Publish(KezQuestGoalEvents::OnCompleted{.Goal = this});
}

void KezGoal::Evaluate() {
  onUpdate.Emit(*this);
  KezMessageBus::Publish(KezQuestGoalEvents::OnUpdate{.Goal = this});
  if (currentAmount.Value() >= requiredAmount.Value()) Complete();
}

void KezGoal::Skip() {
  Complete();
  // Published even when the goal was completed before.
  KezMessageBus::Publish(KezQuestGoalEvents::OnSkip{.Goal = this});
}

void KezGoal::RegisterEventHandlers() {
  const auto save = [this] { SaveProgress(*this); };
  Disposables().Add(currentAmount.Subscribe(this, save));
  Disposables().Add(description.Subscribe(this, save));
  Disposables().Add(isCompleted.Subscribe(this, save));
  Disposables().Add(name.Subscribe(this, save));
  Disposables().Add(requiredAmount.Subscribe(this, save));
}

}  // namespace Kezmo::Quest::Goal
