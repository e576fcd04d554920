#pragma once

#include <string>
#include <vector>

#include "framework/core/lifecycle/kez_root_path.h"
#include "framework/meta/quests/kez_condition.h"
#include "framework/meta/quests/kez_goal.h"
#include "framework/meta/quests/kez_quest_info.h"

namespace Kezmo::Quest::Model {

using Condition::Model::IKezCondition;
using ConditionList = std::vector<Runtime::Ref<Condition::Model::KezCondition>>;
using GoalList = std::vector<Runtime::Ref<Goal::KezGoal>>;

/// Waits for its conditions in turn, then runs its goals one at a time. As a condition it is met
/// whenever it waits for none of its own.
class IKezQuest : public virtual IO::IKezRootPath, public virtual IKezCondition {
 public:
  virtual const ConditionList& Conditions() const = 0;
  virtual const GoalList& Goals() const = 0;
  virtual Runtime::ReactiveProperty<bool>& IsActive() = 0;
  virtual Runtime::ReactiveProperty<bool>& IsCompleted() = 0;
  virtual Runtime::ReactiveProperty<bool>& IsGivenReward() = 0;
  // Each setter replaces the holder. The new one is not saved until the next Initialize.
  virtual Runtime::ReactiveProperty<int>& Id() = 0;
  virtual void SetId(Runtime::ReactiveProperty<int> value) = 0;
  virtual Runtime::ReactiveProperty<KezQuestInfo>& Info() = 0;
  virtual Runtime::ReactiveProperty<SharedReward>& Reward() = 0;
  virtual void SetReward(Runtime::ReactiveProperty<SharedReward> value) = 0;

  virtual Runtime::Observable<IKezQuest&> OnComplete() const = 0;
  virtual Runtime::Observable<IKezQuest&> OnStart() const = 0;
  virtual Runtime::Observable<IKezQuest&> OnUpdate() const = 0;

  /// The mean of all its goals' percentages; not a number without goals.
  virtual float EvaluatePercent() const = 0;
  /// Reports the completion each time that it is called.
  virtual void Complete() = 0;
  /// Evaluates every open goal, and completes the quest when none stays open.
  virtual void Evaluate() = 0;
};

/// A quest as a configuration asset that saves itself at each change. Its goals have files of their
/// own, and its conditions are asked anew in every run.
class KezQuest : public Data::Configuration::CustomAsset::Model::KezCustomAssetConfigBase,
                 public virtual IKezQuest {
 public:
  static void Describe(Runtime::TypeBuilder<KezQuest>& type);

  const ConditionList& Conditions() const override { return conditions; }
  const GoalList& Goals() const override { return goals; }
  Runtime::ReactiveProperty<bool>& IsActive() override { return isActive; }
  Runtime::ReactiveProperty<bool>& IsCompleted() override { return isCompleted; }
  Runtime::ReactiveProperty<bool>& IsGivenReward() override { return isGivenReward; }
  Runtime::ReactiveProperty<int>& Id() override { return id; }
  void SetId(Runtime::ReactiveProperty<int> value) override { id = std::move(value); }
  Runtime::ReactiveProperty<KezQuestInfo>& Info() override { return info; }
  Runtime::ReactiveProperty<SharedReward>& Reward() override { return reward; }
  void SetReward(Runtime::ReactiveProperty<SharedReward> value) override {
    reward = std::move(value);
  }
  std::string RootPath() const override { return rootPath; }
  void SetRootPath(std::string value) override { rootPath = std::move(value); }

  Runtime::Observable<IKezCondition&> OnMet() const override { return onMet; }
  Runtime::Observable<IKezQuest&> OnComplete() const override { return onComplete; }
  Runtime::Observable<IKezQuest&> OnStart() const override { return onStart; }
  Runtime::Observable<IKezQuest&> OnUpdate() const override { return onUpdate; }

  /// Starts over from the first condition, even when it is completed. Without conditions it does
  /// not start.
  void Construct(const Dependencies& deps) override;
  bool Check() const override { return !CurrentCondition(); }
  float EvaluatePercent() const override;
  void Complete() override;
  void Evaluate() override;

  void OnValidate() override;

 protected:
  virtual int CurrentConditionIndex() const { return currentConditionIndex; }
  virtual void SetCurrentConditionIndex(int value) { currentConditionIndex = value; }
  /// The one that it waits for, if any.
  virtual Runtime::Ref<IKezCondition> CurrentCondition() const { return currentCondition; }
  virtual void SetCurrentCondition(Runtime::Ref<IKezCondition> value) { currentCondition = value; }

  void RegisterEventHandlers() override;
  virtual void HandleOnAllConditionsMet();
  virtual void HandleOnCurrentConditionMet(IKezCondition& condition);
  virtual void HandleOnGoalCompleted(Goal::IKezGoal& goal);
  virtual void HandleOnGoalUpdate(Goal::IKezGoal& goal);
  /// Walks on from the current index to the first condition that is not met.
  virtual void NextCondition();
  virtual void StartQuest();

  Runtime::ReactiveProperty<KezQuestInfo> info;
  Runtime::ReactiveProperty<bool> isGivenReward;
  Runtime::ReactiveProperty<bool> isCompleted;
  Runtime::ReactiveProperty<bool> isActive;
  ConditionList conditions;
  GoalList goals;

 private:
  void ReadInfo(KezQuestInfo value);
  /// False when no goal is open.
  bool StartNextGoal();

  Runtime::ReactiveProperty<int> id;
  Runtime::ReactiveProperty<SharedReward> reward{std::make_shared<KezQuestReward>()};
  std::string rootPath = "Data/Quest/";
  int currentConditionIndex = 0;
  Runtime::Ref<IKezCondition> currentCondition;

  Runtime::SerialDisposable conditionHandler;
  Runtime::CompositeDisposable goalHandlers;
  Runtime::Stream<IKezCondition&> onMet;
  Runtime::Stream<IKezQuest&> onComplete;
  Runtime::Stream<IKezQuest&> onStart;
  Runtime::Stream<IKezQuest&> onUpdate;
};

}  // namespace Kezmo::Quest::Model
