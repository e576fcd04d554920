#pragma once

#include <vector>

#include "framework/core/singletons/kez_scene_singleton_base.h"
#include "framework/meta/quests/kez_quest_events.h"

namespace Kezmo::Quest {

class IKezQuestManager {
 public:
  virtual ~IKezQuestManager() = default;

  /// The list itself: those that have started or were passed to StartQuest, until they complete.
  virtual std::vector<Runtime::Ref<Model::IKezQuest>>& ActiveQuests() = 0;
  /// Lists the quest and constructs it: at once, or after `startDelay` seconds of game time, which
  /// run on across scene loads. A false quest is ignored.
  virtual void StartQuest(Runtime::Ref<Model::IKezQuest> quest, float startDelay) = 0;
};

/// Constructs every known quest at its first frame, and keeps track of the active ones.
class KezQuestManager : public DesignPatterns::Singleton::KezSceneSingletonBase<KezQuestManager>,
                        public virtual IKezQuestManager {
 public:
  std::vector<Runtime::Ref<Model::IKezQuest>>& ActiveQuests() override { return activeQuests; }
  void StartQuest(Runtime::Ref<Model::IKezQuest> quest, float startDelay) override;
  /// Sends every quest on its walk through its conditions.
  virtual void Construct();

  void OnCreate() override;
  void OnFirstFrame() override { Construct(); }
  void OnDestroy() override;
  void OnDrawDebug() override;

 protected:
  /// Those that the configuration locator knew when it first knew any.
  virtual const std::vector<Runtime::Ref<Model::KezQuest>>& Quests();

  virtual void RegisterEventHandlers();
  /// Its own subscriptions need nothing here: they end with it.
  virtual void UnRegisterEventHandlers() {}
  virtual void HandleOnCompleted(Events::KezQuestEvents::OnCompleted& event);
  virtual void HandleOnStarted(Events::KezQuestEvents::OnStarted& event);
  virtual void AddToActiveQuest(Runtime::Ref<Model::IKezQuest> quest);
  virtual void RemoveFromActiveQuests(Runtime::Ref<Model::IKezQuest> quest);

 private:
  std::vector<Runtime::Ref<Model::IKezQuest>> activeQuests;
  std::vector<Runtime::Ref<Model::KezQuest>> quests;
};

}  // namespace Kezmo::Quest
