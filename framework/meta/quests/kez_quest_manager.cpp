/*
 * Keeps the list of active quests in step with the started and completed events on the message
 * bus. At the first frame it constructs all quests from the locator, and StartQuest constructs a
 * single one, now or after a delay. Either way the quest then runs by itself, and the manager only
 * listens. Debug drawing reads the same list.
 */
#include "framework/meta/quests/kez_quest_manager.h"

#include <algorithm>

#include "framework/core/bus/kez_message_bus.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_locator.h"
#include "framework/core/extensions/kez_gui_skin_ext.h"
#include "framework/core/utilities/kez_async_task_util.h"
#include "runtime/flow/stopwatch.h"

namespace Kezmo::Quest {

using namespace Runtime;
using Data::Configuration::CustomAsset::KezCustomAssetConfigLocator;
using Events::KezQuestEvents;
using Model::IKezQuest;
using Model::KezQuest;
using Reactive::KezMessageBus;

namespace {

constexpr int kDebugFontSize = 25;

// Goals run in list order, so the first one not completed is the one that StartNextGoal picks.
std::string NameOfOpenGoal(const IKezQuest& quest) {
  for (const auto& goal : quest.Goals()) {
    if (!goal->IsCompleted().Value()) return goal->Name().Value();
  }
  return "";
}

}  // namespace

void KezQuestManager::OnCreate() {
  KezSceneSingletonBase::OnCreate();
  // Subscribes ahead of the first frame, when Construct may start quests at once.
  RegisterEventHandlers();
}

void KezQuestManager::OnDestroy() {
  KezSceneSingletonBase::OnDestroy();
  UnRegisterEventHandlers();
}

void KezQuestManager::Construct() {
  for (const Ref<KezQuest>& quest : Quests()) quest->Construct({});
}

void KezQuestManager::StartQuest(Ref<IKezQuest> quest, float startDelay) {
  if (!quest) return;
  // A delay of zero or less is due at once and never touches the stopwatch; otherwise each poll
  // ticks it.
  const auto isDue = [startDelay, stopwatch = Stopwatch()]() mutable {
    return startDelay <= 0 || (stopwatch.Tick() && stopwatch.HasReached(startDelay));
  };
  // Holds a reference instead of a bare this, because the wait can outlast the manager. The quest
  // is constructed even then.
  const auto start = [manager = Ref(this), quest] {
    // Listed before Construct, which can run right through to completion; the completed event must
    // find the quest here to remove it.
    if (manager) manager->AddToActiveQuest(quest);
    quest->Construct({});
  };
  AsyncTask::Utils::KezAsyncTaskUtil::ExecuteOrWaitUntil(isDue, start, TaskPhase::Frame);
}

const std::vector<Ref<KezQuest>>& KezQuestManager::Quests() {
  // An empty result is not kept as final: the next call asks the locator again.
  if (quests.empty()) {
    for (const Ref<KezQuest>& quest : KezCustomAssetConfigLocator::Instance()->GetAll<KezQuest>()) {
      quests.push_back(quest);
    }
  }
  return quests;
}

void KezQuestManager::RegisterEventHandlers() {
  KezMessageBus::OnEvent<KezQuestEvents::OnStarted>().Subscribe(
      this, [this](KezQuestEvents::OnStarted& event) { HandleOnStarted(event); });
  KezMessageBus::OnEvent<KezQuestEvents::OnCompleted>().Subscribe(
      this, [this](KezQuestEvents::OnCompleted& event) { HandleOnCompleted(event); });
}

void KezQuestManager::HandleOnCompleted(KezQuestEvents::OnCompleted& event) {
  RemoveFromActiveQuests(event.Quest);
}

void KezQuestManager::HandleOnStarted(KezQuestEvents::OnStarted& event) {
  AddToActiveQuest(event.Quest);
}

void KezQuestManager::AddToActiveQuest(Ref<IKezQuest> quest) {
  // A quest passed to StartQuest arrives a second time with its started event, and this keeps it
  // to one entry.
  if (std::ranges::count(ActiveQuests(), quest) == 0) ActiveQuests().push_back(quest);
}

void KezQuestManager::RemoveFromActiveQuests(Ref<IKezQuest> quest) {
  std::erase(ActiveQuests(), quest);
}

void KezQuestManager::OnDrawDebug() {
  if (ActiveQuests().empty()) return;
  const auto draw = [this](std::string_view text, int line) {
    Extensions::KezGuiSkinExt::DrawText({}, text, GetTransform().Position(), Colors::kBlack,
                                        kDebugFontSize, static_cast<float>(line * kDebugFontSize));
  };
  draw(fmt::format("Active Quest Count: {0}", ActiveQuests().size()), 0);
  for (const Ref<IKezQuest>& quest : ActiveQuests()) {
    if (!quest) continue;
    draw(quest.As<Object>()->LogName(), 1);
    draw(NameOfOpenGoal(*quest), 2);
  }
}

}  // namespace Kezmo::Quest
