/*
 * Runs quests from configuration files and compares the exact order of the events they send. Begin
 * writes a quest with the given conditions and goals, launches the scene with the manager,
 * subscribes to the message bus and steps one frame, so that starting events are caught. The tests
 * then move goals and conditions by hand and empty the list of heard events between steps. Saved
 * files outlive a launch, so calling Begin again in one test resumes the quest.
 */
#include <cmath>

#include "framework/core/bus/kez_message_bus.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_load_service.h"
#include "framework/core/types.h"
#include "framework/meta/quests/kez_quest_manager.h"
#include "framework/meta/types.h"
#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "runtime/graphics/types.h"
#include "runtime/reflect/json_serializer.h"
#include "runtime/world/assets.h"
#include "runtime/world/scenes.h"
#include "runtime/world/time.h"
#include "tests/support/application_test.h"

namespace Kezmo::Quest {
namespace {

using namespace Runtime;
using Data::Configuration::CustomAsset::KezCustomAssetConfigLoadService;
using Events::KezQuestEvents;
using Events::KezQuestGoalEvents;
using Model::KezQuest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tally : public Goal::KezGoal {
 public:
  // Setting the amount alone doesn't complete a goal; the evaluation does that, and some tests
  // leave it out on purpose.
  void Reach(int amount) {
    CurrentAmount().SetValue(amount);
    Evaluate();
  }
};

class Flag : public Condition::Model::KezCondition {
 public:
  static void Describe(TypeBuilder<Flag>& type) { type.Field("isUp", &Flag::isUp); }

  bool Check() const override { return isUp; }
  void Raise() {
    // Set before the event, so that a listener which calls Check again gets true.
    isUp = true;
    InvokeOnMet();
  }

  using KezCondition::Quest;
  bool isUp = false;
};

class QuestTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterCoreTypes(types);
    RegisterMetaTypes(types);
    types.Add<Tally, Flag>("test");
  }

  void SetUp() override {
    WriteContent("resources/Data/Configuration/KezCustomAssetConfigServiceConfig", R"({
      "type": "KezCustomAssetConfigLoadServiceConfig", "dataPath": "PersistentDataPath",
      "jsonSerializerType": "JsonLibrary"})");
    for (const std::string name : {"A", "B", "C"}) {
      // Each goal is reached at 4.
      WriteContent(name, R"({"type": "Tally", "RequiredAmount": 4})");
    }
    WriteContent("Up", R"({"type": "Flag", "isUp": true})");
    WriteContent("First", R"({"type": "Flag"})");
    WriteContent("Second", R"({"type": "Flag"})");
    AddScene("Gym", R"([
      {"components": {"KezCustomAssetConfigLoadService": {"isAutoInitialized": true},
                      "KezCustomAssetConfigSaveService": {}}},
      {"components": {"KezQuestManager": {}}}])");
    AddScene("Street", "[]");
  }

  /// Starts a run, up to the end of the manager's first frame.
  void Begin(std::string_view conditions, std::string_view goals) {
    // Doubled braces come out as single ones in the JSON; the two single pairs take the conditions
    // and the goals.
    WriteContent("resources/Data/Configuration/Quest", fmt::format(R"({{"type": "KezQuest",
      "Info": {{"description": "Train", "icon": {{"texture": {{"size": [8, 8]}}}}}},
      "Reward": {{"Currency": 50}}, "Conditions": [{}], "Goals": [{}]}})",
                                                                   conditions, goals));
    Launch("Gym");
    heard.clear();
    // The subscriptions belong to the run, so they are made anew after each launch.
    Hear<KezQuestEvents::OnStarted>("quest started");
    Hear<KezQuestEvents::OnUpdated>("quest updated");
    Hear<KezQuestEvents::OnCompleted>("quest completed");
    Hear<KezQuestGoalEvents::OnStarted>("started");
    Hear<KezQuestGoalEvents::OnUpdate>("updated");
    Hear<KezQuestGoalEvents::OnCompleted>("completed");
    Hear<KezQuestGoalEvents::OnSkip>("skipped");
    // The manager's first frame may start or even complete the quest, so the listeners have to be
    // in place before it.
    Step();
    quest = Resources::Load<KezQuest>("Data/Configuration/Quest");
  }

  template <class Event>
  void Hear(std::string what) {
    // The text is captured by copy, because the subscriber outlives this call.
    Reactive::KezMessageBus::OnEvent<Event>().Subscribe(Owner::TheRun(), [=, this](Event& event) {
      // Goal events carry their goal and are logged with its asset name in front; quest events
      // have no such member and are logged as they are.
      if constexpr (requires { event.Goal; }) {
        heard.push_back(event.Goal.template As<Asset>()->Name() + " " + what);
      } else {
        heard.push_back(what);
      }
    });
  }

  // Empties the list as it returns it, so each check sees only what came after the previous one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  static Ref<Tally> GoalNamed(std::string_view name) { return Assets::Load<Tally>(name); }
  static Ref<Flag> FlagNamed(std::string_view name) { return Assets::Load<Flag>(name); }
  static auto& Active() { return KezQuestManager::Instance()->ActiveQuests(); }

  Ref<KezQuest> quest;
  std::vector<std::string> heard;
};

TEST_F(QuestTest, WaitsForItsConditionsThenRunsItsGoalsInTurn) {
  Begin(R"("@Up", "@First")", R"("@A", "@B")");
  // Subscribing this late loses nothing, since the quest still waits for First.
  quest->OnMet().Subscribe(quest, [&] { heard.push_back("own met"); });
  quest->OnStart().Subscribe(quest, [&] { heard.push_back("own start"); });
  quest->OnUpdate().Subscribe(quest, [&] { heard.push_back("own update"); });
  quest->OnComplete().Subscribe(quest, [&] { heard.push_back("own complete"); });
  EXPECT_FALSE(quest->Check());
  EXPECT_EQ(FlagNamed("First")->Quest.As<KezQuest>(), quest);
  EXPECT_THAT(Active(), IsEmpty());

  FlagNamed("First")->Raise();
  EXPECT_THAT(Heard(), ElementsAre("own met", "A started", "own start", "quest started"));
  EXPECT_TRUE(quest->Check() && quest->IsActive().Value());
  EXPECT_EQ(Active().size(), 1);

  GoalNamed("A")->Reach(1);
  EXPECT_THAT(Heard(), ElementsAre("own update", "A updated"));
  GoalNamed("A")->Reach(6);
  // A's completion is heard last, because the quest moves on to B before A's own event goes out on
  // the bus.
  EXPECT_THAT(Heard(), ElementsAre("own update", "A updated", "B updated", "own update",
                                   "quest updated", "B started", "A completed"));
  // The amount over the requirement counts: 6 of 4 for A and 0 of 4 for B make 0.75, where a
  // capped A would give 0.5.
  EXPECT_FLOAT_EQ(quest->EvaluatePercent(), 0.75f);

  GoalNamed("B")->Reach(4);
  EXPECT_THAT(Heard(), ElementsAre("own update", "B updated", "own update", "quest updated",
                                   "own complete", "quest completed", "B completed"));
  EXPECT_TRUE(quest->IsCompleted().Value() && !quest->IsActive().Value());
  EXPECT_THAT(Active(), IsEmpty());
}

TEST_F(QuestTest, NeedsAConditionToStartButNoGoalToComplete) {
  Begin("", R"("@A")");
  EXPECT_THAT(Heard(), IsEmpty());
  // An empty list of conditions passes the check, but the quest starts only when a condition
  // reports that it is met.
  EXPECT_TRUE(quest->Check());

  Begin(R"("@Up")", "");
  EXPECT_THAT(Heard(), ElementsAre("quest completed"));
  // Without goals there is nothing to divide by, so the share is not a number.
  EXPECT_TRUE(std::isnan(quest->EvaluatePercent()));
}

TEST_F(QuestTest, ASecondConstructForgetsWhatTheFirstWaitedFor) {
  Begin(R"("@First", "@Second")", R"("@A", "@B")");
  // The quest now waits for First and Second afresh, and what it had set up before must not count
  // as well.
  quest->Construct({});
  FlagNamed("First")->Raise();
  EXPECT_THAT(Heard(), IsEmpty());
  FlagNamed("Second")->Raise();
  EXPECT_THAT(Heard(), ElementsAre("A started", "quest started"));

  // Lowered without an event, so the next Construct finds an unmet condition and waits. Meanwhile
  // A completes without any quest event.
  FlagNamed("First")->isUp = false;
  quest->Construct({});
  GoalNamed("A")->Reach(4);
  EXPECT_THAT(Heard(), ElementsAre("A updated", "A completed"));
}

TEST_F(QuestTest, PassesOverAGoalThatWasReachedEarlyAndCompletesOnlyOnce) {
  Begin(R"("@Up")", R"("@A", "@B", "@C")");
  // B has its full amount but hasn't been evaluated, so it completes only when its turn comes.
  GoalNamed("B")->CurrentAmount().SetValue(4);
  Heard();
  GoalNamed("A")->Skip();
  EXPECT_THAT(Heard(), ElementsAre("B updated", "B completed", "C updated", "quest updated",
                                   "C started", "A completed", "A skipped"));
  // Skipping a finished goal reports the skip but neither completes it again nor moves the quest.
  GoalNamed("A")->Skip();
  EXPECT_THAT(Heard(), ElementsAre("A skipped"));

  GoalNamed("C")->CurrentAmount().SetValue(4);
  quest->Evaluate();
  // The last update belongs to the outer Evaluate call, which goes on after C's completion has
  // already finished the quest within it.
  EXPECT_THAT(Heard(), ElementsAre("C updated", "quest updated", "quest completed", "C completed",
                                   "quest updated"));
  quest->Evaluate();
  quest->Complete();
  EXPECT_THAT(Heard(), ElementsAre("quest completed"));
}

TEST_F(QuestTest, ResumesInTheNextRunWithItsAmountsAndItsIcon) {
  const auto begin = [&] { Begin(R"("@Up")", R"("@A", "@B")"); };
  begin();
  GoalNamed("A")->Reach(4);
  GoalNamed("B")->Reach(3);
  quest->Reward().Value()->IsCollected.SetValue(true);
  quest->IsGivenReward().SetValue(true);

  begin();
  // A was completed in the run before, so this one starts at B, which keeps its 3.
  EXPECT_THAT(Heard(), ElementsAre("B started", "quest started"));
  EXPECT_EQ(GoalNamed("B")->CurrentAmount().Value(), 3);
  // The icon isn't in the saved JSON below, so it has to come from the quest's configuration.
  EXPECT_TRUE(quest->Info().Value().Icon());
  EXPECT_EQ(JsonSerializer::Serialize(*quest),
            R"({"name":"Quest","Info":{"description":"Train","isHide":false},"Id":0,)"
            R"("IsGivenReward":true,"Reward":{"IsCollected":true,"Currency":50},)"
            R"("IsCompleted":false,"IsActive":true})");
  GoalNamed("B")->Reach(4);

  begin();
  EXPECT_THAT(Heard(), ElementsAre("quest completed"));
}

TEST_F(QuestTest, WritesItsFileOnlyForAChangeOfASavedValue) {
  Begin(R"("@Up")", R"("@A")");
  const auto file = KezCustomAssetConfigLoadService::Instance()->Config()->GetFilePath(*quest);
  // Deletes the file to find out whether it was there, so each call also resets the check for the
  // next.
  const auto wasWritten = [&] { return std::filesystem::remove(file); };
  EXPECT_TRUE(wasWritten());

  quest->Id().SetValue(0);
  // A change inside the reward doesn't save the quest, while replacing the reward, as further
  // down, does.
  quest->Reward().Value()->Currency.SetValue(7);
  EXPECT_FALSE(wasWritten());
  quest->Id().SetValue(1);
  EXPECT_TRUE(wasWritten());
  quest->Reward().SetValue(std::make_shared<Model::KezQuestReward>());
  EXPECT_TRUE(wasWritten());
}

TEST_F(QuestTest, GoesOnWhenItsFilesCanNotBeWritten) {
  Begin(R"("@Up")", R"("@A")");
  Heard();
  std::filesystem::remove_all(dataFolder);
  // A plain file where the folder was makes each save fail, and the events still have to arrive in
  // full.
  Files::Write(dataFolder, "a file in the folder's place");

  GoalNamed("A")->Reach(4);
  EXPECT_THAT(Heard(), ElementsAre("A updated", "quest updated", "quest completed", "A completed"));
  EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({HasSubstr("A: Couldn't write"),
                                                   HasSubstr("Quest: Couldn't write")}));
}

TEST_F(QuestTest, ComplainsOfAConditionWithoutAQuestAndOfAHoleInAList) {
  Begin(R"("@Up")", R"("@A")");
  // A goal is passed where the quest belongs. The error is logged and the condition keeps the
  // quest it had.
  FlagNamed("Up")->Construct({GoalNamed("A")});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Flag not constructed. Can't find Quest!")));
  EXPECT_TRUE(FlagNamed("Up")->Quest);

  WriteContent("Holed", R"({"type": "KezQuest", "Goals": [null]})");
  EXPECT_THROW(Assets::Load<KezQuest>("Holed"), JsonError);
}

TEST_F(QuestTest, StartQuestListsAQuestOnceFromBeforeItsConditionsUntilItCompletes) {
  Begin(R"("@First")", R"("@A")");
  KezQuestManager::Instance()->StartQuest(nullptr, 0);
  EXPECT_THAT(Active(), IsEmpty());
  KezQuestManager::Instance()->StartQuest(quest, 0);
  // StartQuest lists the quest although First isn't met yet, and raising First must not list it
  // again.
  EXPECT_EQ(Active().size(), 1);
  FlagNamed("First")->Raise();
  EXPECT_EQ(Active().size(), 1);

  GoalNamed("A")->Reach(4);
  KezQuestManager::Instance()->StartQuest(quest, 0);
  EXPECT_THAT(Active(), IsEmpty());
}

TEST_F(QuestTest, ADelayedStartCountsGameTimeAndOutlivesTheManager) {
  Begin(R"("@Up")", R"("@A")");
  Heard();
  KezQuestManager::Instance()->StartQuest(quest, 1);
  Time::SetScale(0.5f);
  Scenes::Load("Street");
  // At half speed a delay of 1 lasts 2 seconds: 1.9 seconds give 0.95 of game time, and 0.2 more
  // give 1.05.
  RunFor(1.9f);
  EXPECT_THAT(Heard(), IsEmpty());
  RunFor(0.2f);
  EXPECT_THAT(Heard(), ElementsAre("A started", "quest started"));
}

}  // namespace
}  // namespace Kezmo::Quest
