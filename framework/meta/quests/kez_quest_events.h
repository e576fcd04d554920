#pragma once

#include "framework/core/bus/kez_base_engine_event.h"
#include "framework/meta/quests/kez_quest.h"

namespace Kezmo::Quest::Events {

using Goal::IKezGoal;
using Kezmo::Events::KezBaseEngineEvent;
using Model::IKezQuest;

struct KezQuestEvents {
  /// Its conditions are met, and its first open goal has started.
  struct OnStarted : KezBaseEngineEvent {
    Runtime::Ref<IKezQuest> Quest;
  };
  struct OnCompleted : KezBaseEngineEvent {
    Runtime::Ref<IKezQuest> Quest;
  };
  /// It has evaluated its open goals.
  struct OnUpdated : KezBaseEngineEvent {
    Runtime::Ref<IKezQuest> Quest;
  };
};

struct KezQuestGoalEvents {
  struct OnStarted : KezBaseEngineEvent {
    Runtime::Ref<IKezGoal> Goal;
  };
  /// Comes after all that the completion set off: the next goal's start, or the quest's end.
  struct OnCompleted : KezBaseEngineEvent {
    Runtime::Ref<IKezGoal> Goal;
  };
  struct OnUpdate : KezBaseEngineEvent {
    Runtime::Ref<IKezGoal> Goal;
  };
  struct OnSkip : KezBaseEngineEvent {
    Runtime::Ref<IKezGoal> Goal;
  };
};

}  // namespace Kezmo::Quest::Events
