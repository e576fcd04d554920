/*
 * Gives a condition the quest that constructs it, which it finds among the dependencies; without
 * one, Quest keeps its earlier value.
 */
#include "framework/meta/quests/kez_condition.h"

#include "framework/meta/quests/kez_quest.h"
#include "runtime/base/log.h"

namespace Kezmo::Quest::Condition::Model {

void KezCondition::Construct(const Dependencies& deps) {
  if (const auto quest = deps.First<Kezmo::Quest::Model::IKezQuest>()) {
    Quest = quest;
  } else {
    Runtime::Log::Error("{0} not constructed. Can't find Quest!", GetType().name);
  }
}

}  // namespace Kezmo::Quest::Condition::Model
