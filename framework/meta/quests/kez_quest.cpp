/*
 * Runs a quest in two stages: it walks the conditions in order, waiting at each unmet one, then
 * opens the goals one after another. Construct begins the walk, and the conditionHandler and
 * goalHandlers subscriptions carry it on from there. Each completed goal triggers an evaluation of
 * the others, which leads either to the next goal or to Complete. Because handlers run inside the
 * calls that set them off, flags are set and old subscriptions dropped before anything is
 * reported.
 */
#include "framework/meta/quests/kez_quest.h"

#include <algorithm>

#include "framework/core/bus/kez_message_bus.h"
#include "framework/meta/quests/kez_quest_events.h"
#include "framework/meta/quests/save_progress.h"
#include "runtime/base/errors.h"

namespace Kezmo::Quest::Model {

using namespace Runtime;
using Events::KezQuestEvents;
using Goal::IKezGoal;
using Reactive::KezMessageBus;

void KezQuest::Describe(TypeBuilder<KezQuest>& type) {
  const auto infoOf = [](const KezQuest& quest) { return quest.info.Value(); };
  type.Base<KezCustomAssetConfigBase>();
  // A property rather than a field, so that loading passes through ReadInfo and keeps the icon.
  type.Property("Info", infoOf, &KezQuest::ReadInfo).JsonMarked();
  type.Field("Id", &KezQuest::id).JsonMarked();
  type.Field("IsGivenReward", &KezQuest::isGivenReward).JsonMarked();
  type.Field("Reward", &KezQuest::reward).JsonMarked();
  type.Field("IsCompleted", &KezQuest::isCompleted).JsonMarked();
  type.Field("IsActive", &KezQuest::isActive).JsonMarked();
  type.Field("Conditions", &KezQuest::conditions).JsonIgnored();
  type.Field("Goals", &KezQuest::goals).JsonIgnored();
}

void KezQuest::ReadInfo(KezQuestInfo value) {
  // The saved file never holds the icon, so the shipped one stays.
  if (!value.icon) value.icon = info.Value().icon;
  info.SetValue(std::move(value));
}

void KezQuest::OnValidate() {
  // The walks below dereference entries unchecked, so empty slots are refused here.
  if (std::ranges::count(conditions, nullptr) > 0) throw ArgumentNullError("Conditions");
  if (std::ranges::count(goals, nullptr) > 0) throw ArgumentNullError("Goals");
  KezCustomAssetConfigBase::OnValidate();
}

void KezQuest::RegisterEventHandlers() {
  const auto save = [this] { SaveProgress(*this); };
  Disposables().Add(id.Subscribe(this, save));
  Disposables().Add(info.Subscribe(this, save));
  Disposables().Add(isActive.Subscribe(this, save));
  Disposables().Add(isCompleted.Subscribe(this, save));
  Disposables().Add(isGivenReward.Subscribe(this, save));
  Disposables().Add(reward.Subscribe(this, save));
}

void KezQuest::Construct(const Dependencies& /*deps*/) {
  // Ends the subscriptions of an earlier run, so that its condition or goal cannot advance this
  // one.
  conditionHandler.Clear();
  goalHandlers.Clear();
  if (conditions.empty()) return;
  SetCurrentConditionIndex(0);
  NextCondition();
}

void KezQuest::NextCondition() {
  // With conditions met, unmet, met, the walk stops at index 1. Once that one reports, it resumes
  // at 2, passes it and ends at 3.
  while (CurrentConditionIndex() < std::ssize(conditions)) {
    SetCurrentCondition(conditions[CurrentConditionIndex()]);
    CurrentCondition()->Construct({this});
    if (!CurrentCondition()->Check()) {
      conditionHandler.Set(CurrentCondition()->OnMet().Subscribe(
          this, [this](IKezCondition& condition) { HandleOnCurrentConditionMet(condition); }));
      return;
    }
    SetCurrentConditionIndex(CurrentConditionIndex() + 1);
  }
  HandleOnAllConditionsMet();
}

void KezQuest::HandleOnCurrentConditionMet(IKezCondition& /*condition*/) {
  // Cleared first, so that a condition that reports twice advances the index once.
  conditionHandler.Clear();
  SetCurrentConditionIndex(CurrentConditionIndex() + 1);
  if (CurrentConditionIndex() < std::ssize(conditions)) {
    NextCondition();
  } else {
    HandleOnAllConditionsMet();
  }
}

void KezQuest::HandleOnAllConditionsMet() {
  // Check answers true from here on, so it must precede onMet, whose listeners may ask.
  SetCurrentCondition(nullptr);
  onMet.Emit(*this);
  StartQuest();
}

void KezQuest::StartQuest() {
  isCompleted.SetValue(false);
  isActive.SetValue(true);
  // Goals that are already completed are not reopened. If none is open, the quest completes at
  // once and never reports a start.
  if (!StartNextGoal()) return Complete();
  onStart.Emit(*this);
  KezMessageBus::Publish(KezQuestEvents::OnStarted{.Quest = this});
}

bool KezQuest::StartNextGoal() {
  const auto open =
      std::ranges::find_if(goals, [](const auto& goal) { return !goal->IsCompleted().Value(); });
  if (open == goals.end()) return false;

  const Ref<IKezGoal> next = *open;
  // Reopens and announces the goal before subscribing to it, so this quest hears only what
  // follows.
  next->Construct({});
  goalHandlers.Clear();
  goalHandlers.Add(
      next->OnCompleted().Subscribe(this, [this](IKezGoal& goal) { HandleOnGoalCompleted(goal); }));
  goalHandlers.Add(
      next->OnUpdate().Subscribe(this, [this](IKezGoal& goal) { HandleOnGoalUpdate(goal); }));
  return true;
}

void KezQuest::HandleOnGoalCompleted(IKezGoal& /*goal*/) {
  // Goals that complete during the evaluation below must not call back in here; Evaluate reads
  // their flags itself.
  goalHandlers.Clear();
  Evaluate();
  if (!isCompleted.Value()) StartNextGoal();
}

void KezQuest::HandleOnGoalUpdate(IKezGoal& /*goal*/) { onUpdate.Emit(*this); }

void KezQuest::Evaluate() {
  if (isCompleted.Value()) return;
  bool areAllCompleted = true;
  // Loops over a copy, because goal handlers run inside the loop and could change the list.
  for (const auto& goal : GoalList(goals)) {
    if (goal->IsCompleted().Value()) continue;
    goal->Evaluate();
    // Read again after Evaluate, which may just have completed the goal.
    areAllCompleted &= goal->IsCompleted().Value();
  }
  onUpdate.Emit(*this);
  KezMessageBus::Publish(KezQuestEvents::OnUpdated{.Quest = this});
  // The running goal's completion makes a pass of its own, which may have completed the quest.
  if (areAllCompleted && !isCompleted.Value()) Complete();
}

void KezQuest::Complete() {
  // Set before the reports, so that a listener that calls Evaluate returns at once.
  isCompleted.SetValue(true);
  isActive.SetValue(false);
  onComplete.Emit(*this);
  KezMessageBus::Publish(KezQuestEvents::OnCompleted{.Quest = this});
}

float KezQuest::EvaluatePercent() const {
  float sum = 0;
  // Shares are not capped: goals at 3 of 2 and 1 of 2 average 1 while the second is still open.
  for (const auto& goal : goals) sum += goal->EvaluatePercent();
  return sum / static_cast<float>(goals.size());
}

}  // namespace Kezmo::Quest::Model
