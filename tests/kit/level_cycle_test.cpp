/*
 * Tests how level progress is loaded, advanced, saved and reported over whole runs of the
 * application. Build writes a scene list whose boot scene holds the services, and Boot or BootWith
 * starts a run and lets it settle in a level. Next asks for the following level over the bus, and
 * the stored record is then compared as exact text. Launching again ends the run before it, which
 * saves its records, so several tests use a second boot to see what a quit writes. The current
 * index picks the scene, while the shown number goes on counting past the wrap.
 */
#include <sstream>

#include "kit/level/khc_level_end_events_listener.h"
#include "kit/user/khc_user_info_service.h"
#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "runtime/storage/preferences.h"
#include "runtime/ui/label.h"
#include "tests/kit/kit_test.h"

namespace Kezmo::HyperCasual {
namespace {

using namespace Runtime;
using Level::KhcLevelInfoService;
using Level::KhcLevelLoadService;
using Names = std::vector<std::string>;

constexpr int kLargest = std::numeric_limits<int>::max();

// Compared as text, so the order of the keys and the absence of spaces matter.
std::string Progress(int current, int shown) {
  return fmt::format(R"({{"CurrentLevelIndex":{},"FakeLevelIndex":{}}})", current, shown);
}

class LevelCycleTest : public KitTest {
 protected:
  /// A scene list of a boot scene and these, which are empty.
  void Build(const Names& scenes = {"TutorialLevel0", "TutorialLevel1", "Menu", "Level2", "Level3"},
             std::string_view loaderFields = "") {
    // Boot is added first and takes build index 0, so the scenes passed in start at 1.
    settings.scenes.clear();
    AddScene("Boot", fmt::format(R"([
      {{"components": {{"KhcAutoSaveService": {{}}}}}},
      {{"components": {{"KhcLevelAnalyticsService": {{}}}}}},
      {{"name": "Levels", "components": {{
        "KhcLevelLoadService": {{{}}}, "KhcLevelEndEventsListener": {{}}}}}}])",
                                 loaderFields));
    for (const std::string& scene : scenes) AddScene(scene, "[]");
  }

  /// Starts a run, and gives the scene in which it comes to rest.
  std::string Boot() {
    Launch();
    return Settle();
  }

  std::string BootWith(const std::string& key, const std::string& stored) {
    Launch();
    // Written after the launch, since the quit of the previous run could save over it, and before
    // the first step, in which the services may read it.
    Preferences::SetString(key, stored);
    return Settle();
  }

  std::string Next() {
    KezMessageBus::Publish(KhcLevelEvents::OnLoadNext{});
    return Settle();
  }

  std::string Settle() {
    // Four frames cover the start of the services and the change of scene, including the load that
    // follows an event.
    Step(4);
    return Scenes::Active().name;
  }

  static std::string Stored() { return Preferences::GetString("LevelInfo"); }

  /// The level reports sent so far, as "Start Level-0".
  Names Reports() const {
    Names reports;
    std::istringstream lines(Files::Read(dataFolder / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const JsonDocument report(line, "report");
      // Lines without a status are other kinds of analytics events and are passed over.
      if (const auto status = report.Root().Find("status")) {
        reports.push_back(status->AsText() + " " + report.Root().At("name").AsText());
      }
    }
    return reports;
  }
};

// Levels 0 to 3 exist, as Menu is not one. Six advances reach shown number 6 in both rows. With
// skipping on, the wrap goes from Level3 to Level2; with it off, it goes to TutorialLevel0 and
// takes two more steps to get to Level2. That is why both rows end with the same record.
TEST_F(LevelCycleTest, LevelsWrapAndTutorialsComeBackOnlyWithSkippingOff) {
  const std::pair<const char*, Names> rows[] = {
      {"", {"TutorialLevel1", "Level2", "Level3", "Level2", "Level3", "Level2"}},
      {R"("WillSkipTutorialLevelsTheNextTime": false)",
       {"TutorialLevel1", "Level2", "Level3", "TutorialLevel0", "TutorialLevel1", "Level2"}},
  };
  for (const auto& [fields, expected] : rows) {
    Build({"TutorialLevel0", "TutorialLevel1", "Menu", "Level2", "Level3"}, fields);
    EXPECT_EQ(BootWith("LevelInfo", ""), "TutorialLevel0");
    EXPECT_EQ(Stored(), Progress(0, 0));
    for (const std::string& scene : expected) EXPECT_EQ(Next(), scene) << fields;
    EXPECT_EQ(Stored(), Progress(2, 6));
    EXPECT_EQ(Boot(), "Level2");
  }
}

TEST_F(LevelCycleTest, ScenesAreLevelsByTheEndOfTheirNames) {
  Build({"Level0", "Level", "TutorialLevel1", "Level2b", "BossLevel07", "Level99999999999"});
  Boot();
  Names found;
  for (const auto& scene : On<KhcLevelLoadService>("Levels")->LevelScenes()) {
    found.push_back(fmt::format("{} {} {} {}", scene.BuildIndex, scene.Path, scene.LevelIndex,
                                scene.IsTutorial));
  }
  // A level needs "Level" and then digits right up to the end, which rules out "Level" and
  // "Level2b". Leading zeros are dropped, so 07 is 7. Build indexes count the scenes that were
  // ruled out as well.
  EXPECT_THAT(found,
              ElementsAre("1 scenes/Level0.json 0 false", "3 scenes/TutorialLevel1.json 1 true",
                          "5 scenes/BossLevel07.json 7 false"));
  // The number doesn't fit an int, so the scene is reported and left out.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level99999999999")));
}

TEST_F(LevelCycleTest, ARestartReloadsTheLevelAndSavesNothing) {
  Build();
  // The record lacks the shown number on purpose: any save would write both fields, so unchanged
  // text proves that none took place.
  BootWith("LevelInfo", R"({"CurrentLevelIndex":2})");
  // Subscribed after the boot, so the first load is not among the events.
  Hear<KhcLevelEvents::OnEnd, KhcLevelEvents::OnLoad, KhcLevelEvents::OnUnLoad>();
  KezMessageBus::Publish(KhcLevelEvents::OnSuccess{});
  KezMessageBus::Publish(KhcLevelEvents::OnFail{});
  KezMessageBus::Publish(KhcLevelEvents::OnRestart{});
  EXPECT_EQ(Settle(), "Level2");
  Scenes::Load("Menu");
  Settle();
  // Success and failure each give an OnEnd, the restart unloads and loads, and leaving for Menu
  // only unloads.
  EXPECT_THAT(heard, ElementsAre("OnEnd", "OnEnd", "OnUnLoad", "OnLoad", "OnUnLoad"));
  EXPECT_EQ(Stored(), R"({"CurrentLevelIndex":2})");
}

TEST_F(LevelCycleTest, ProgressMadeElsewhereIsNeverTakenBackButAResetIsSaved) {
  Build();
  Boot();
  // The run still holds level 0 in memory. Next must go to the stored level 3 instead of advancing
  // to 1, and must not write its own progress over it.
  Preferences::SetString("LevelInfo", Progress(3, 7));
  EXPECT_EQ(Next(), "Level3");
  EXPECT_EQ(Stored(), Progress(3, 7));

  // Here the quit of the running application is what could overwrite the newer record.
  Preferences::SetString("LevelInfo", Progress(2, 8));
  Boot();
  EXPECT_EQ(Stored(), Progress(2, 8));

  // A reset made in memory lowers the progress too, yet it is a change of this run's own, so the
  // quit has to save it.
  KhcLevelInfoService::Instance()->LevelInfo() = {};
  EXPECT_EQ(Boot(), "TutorialLevel0");
}

TEST_F(LevelCycleTest, TheFirstLevelWaitsForTheInitialDelay) {
  Build({"Level0"}, R"("InitialStartLevelDelaySeconds": 1.5)");
  Launch();
  RunFor(1.5f);
  // At exactly 1.5 s the boot scene is still active; the level follows within the next four
  // frames.
  EXPECT_EQ(Scenes::Active().name, "Boot");
  EXPECT_EQ(Settle(), "Level0");
}

TEST_F(LevelCycleTest, AnUnknownStoredLevelLeadsToTheFirstAndKeepsTheShownNumber) {
  struct Row {
    int current, shown;
    const char* scene;
    std::string afterNext;
  };
  Build();
  // The shown number decides which level counts as the first. With four levels, 1 is still in the
  // first pass and gives TutorialLevel0, while 4 is past it and gives Level2, beyond the
  // tutorials. Next adds 1 to the shown number, so -1 becomes 0, but the largest int stays as it
  // is.
  for (const Row& row : {Row{4, 1, "TutorialLevel0", Progress(1, 2)},
                         {-1, -1, "TutorialLevel0", Progress(1, 0)},
                         {9, 4, "Level2", Progress(3, 5)},
                         {kLargest, kLargest, "Level2", Progress(3, kLargest)}}) {
    EXPECT_EQ(BootWith("LevelInfo", Progress(row.current, row.shown)), row.scene);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(fmt::format("Levels: Couldn't load level at index '{}' because of not "
                                        "found in level scenes indexes",
                                        row.current)));
    Next();
    EXPECT_EQ(Stored(), row.afterNext);
  }
}

TEST_F(LevelCycleTest, AdvancingFromOutsideTheListRecoversButADirectLoadDoesNot) {
  Build();
  BootWith("LevelInfo", Progress(3, 7));
  // No level has index 8, so the load is refused and the run stays in Level3.
  KhcLevelLoadService::Instance()->LoadLevel(8);
  EXPECT_EQ(Settle(), "Level3");
  for (const int outside : {-5, 4, kLargest}) {
    // Set in memory, so it is the advance that meets the bad index. Adding 1 to the largest int
    // would overflow.
    KhcLevelInfoService::Instance()->LevelInfo().CurrentLevelIndex = outside;
    EXPECT_EQ(Next(), "Level2") << outside;
  }
  // One error from the direct load and one from each of the three advances.
  EXPECT_EQ(TakeErrors().size(), 4u);
  // The shown number grew by one with each advance, from 7 to 10.
  EXPECT_EQ(Stored(), Progress(2, 10));
}

TEST_F(LevelCycleTest, OddSceneListsNeitherHangNorCrash) {
  Build({});
  EXPECT_EQ(Boot(), "Boot");
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(
          "Levels: Couldn't load level at index '0' because of not found in build settings"));

  // A shown number of 9 is past the first pass, so tutorials are skipped. The lists leave one
  // playable level, a single level, and a gap after level 0; in all three the next level is the
  // first in the list.
  for (const Names& scenes :
       {Names{"Level1", "TutorialLevel2"}, {"Level5"}, {"Level0", "Level7"}}) {
    Build(scenes);
    BootWith("LevelInfo", Progress(0, 9));
    EXPECT_EQ(Next(), scenes.front());
    // Takes the errors away without comparing them, as some of these lists have no level 0 to boot
    // into.
    TakeErrors();
  }
}

TEST_F(LevelCycleTest, SkippingNothingButTutorialsFailsAndIsSavedOnlyAtTheQuit) {
  Build({"TutorialLevel0", "TutorialLevel1"});
  BootWith("LevelInfo", Progress(1, 1));
  // The advance has already changed the progress in memory when this is thrown, as the record
  // saved at the quit shows.
  EXPECT_THAT([&] { Next(); }, ThrowsMessage<InvalidOperationError>(
                                   StrEq("All levels is tutorial and you're trying to skip.")));
  // A pause must not write the changed progress; the quit inside the following Boot does.
  application->SetPaused(true);
  EXPECT_EQ(Stored(), Progress(1, 1));
  EXPECT_EQ(Boot(), "TutorialLevel0");
  EXPECT_EQ(Stored(), Progress(0, 2));
}

TEST_F(LevelCycleTest, AnUnreadableRecordIsKeptAsideAndReplaced) {
  Build();
  for (const auto& [key, fresh] : {std::pair<std::string, std::string>{"LevelInfo", Progress(0, 0)},
                                   {"UserInfo", R"({"UserName":"You"})"}}) {
    // Cut-off text, a bare number, an array, and an object that spoils both records: 2147483648 is
    // one more than an int holds, and the user name is not a string.
    for (const char* junk :
         {"{\"Curr", "-1", "[]", R"({"FakeLevelIndex":2147483648,"UserName":{}})"}) {
      EXPECT_EQ(BootWith(key, junk), "TutorialLevel0");
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(key))) << junk;
      EXPECT_EQ(Preferences::GetString(key + ".damaged"), junk);
      EXPECT_EQ(Preferences::GetString(key), fresh);
      // Frees the name for the next round, which would otherwise have to use a numbered one.
      Preferences::DeleteKey(key + ".damaged");
    }

    Launch();
    // An int where text is expected counts as damaged too. The name ".damaged" is taken, so the
    // value goes to ".damaged.2" and is still an int there.
    Preferences::SetInt(key, kLargest);
    Preferences::SetString(key + ".damaged", "kept earlier");
    EXPECT_EQ(Settle(), "TutorialLevel0");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(key)));
    EXPECT_EQ(Preferences::GetInt(key + ".damaged.2"), kLargest);
  }
}

TEST_F(LevelCycleTest, TheUserRecordIsSavedAtTheQuit) {
  Build();
  BootWith("UserInfo", R"({"UserName":"Ada"})");
  *User::KhcUserInfoService::Instance()->UserInfo().UserName += "m";
  // Nothing saved the longer name so far; this launch ends the first run, and that quit does.
  Boot();
  EXPECT_EQ(Preferences::GetString("UserInfo"), R"({"UserName":"Adam"})");
}

// No run has been launched, so the services hold nothing but defaults. Saving those would wipe out
// the stored progress and create a user record.
TEST_F(LevelCycleTest, SavingBeforeLoadingLeavesTheRecordsAlone) {
  Preferences::SetString("LevelInfo", Progress(2, 5));
  KhcLevelInfoService::Instance()->Save();
  User::KhcUserInfoService::Instance()->Save();
  EXPECT_EQ(Stored(), Progress(2, 5));
  EXPECT_FALSE(Preferences::HasKey("UserInfo"));
}

TEST_F(LevelCycleTest, LevelsAreReportedByANumberThatDoesNotWrap) {
  Build({"Level0"});
  Boot();
  KezMessageBus::Publish(KhcLevelEvents::OnStart{});
  KezMessageBus::Publish(KhcLevelEvents::OnSuccess{});
  // Level0 is the only level and loads again, but the shown number rises to 1, and that is the one
  // reported.
  Next();
  KezMessageBus::Publish(KhcLevelEvents::OnStart{});
  KezMessageBus::Publish(KhcLevelEvents::OnFail{});
  EXPECT_THAT(Reports(),
              ElementsAre("Start Level-0", "Complete Level-0", "Start Level-1", "Fail Level-1"));
}

TEST_F(LevelCycleTest, ALevelStartedByNameComesAgainAfterEachWinAndTheProgressStaysAsItWas) {
  Build({"TutorialLevel0", "TutorialLevel1", "Menu", "Level2"});
  // Added by hand and not through Build, because it needs a label that displays the shown number.
  AddScene("Level3", R"([{"components": {"Canvas": {}}, "children": [{"name": "Number",
    "components": {"Label": {}, "KhcFakeLevelIndexTextView": {"txtFakeLevelIndex": "."}}}]}])");
  Launch();
  Preferences::SetString("LevelInfo", Progress(1, 7));
  // Has to come before the first steps, in which the load service picks its level.
  KhcLevelLoadService::SetNamedLevel("Level3");
  EXPECT_EQ(Settle(), "Level3");
  for (int win = 1; win <= 3; ++win) {
    // The number that the level has the first time round, not the player's.
    EXPECT_EQ(On<Label>("Number")->Text(), "Level 4") << win;
    KezMessageBus::Publish(KhcLevelEvents::OnStart{});
    KezMessageBus::Publish(KhcLevelEvents::OnSuccess{});
    EXPECT_EQ(Next(), "Level3") << win;
  }
  EXPECT_EQ(Stored(), Progress(1, 7));
  EXPECT_THAT(Reports(), ElementsAre("Start Level-3", "Complete Level-3", "Start Level-3",
                                     "Complete Level-3", "Start Level-3", "Complete Level-3"));

  // The name lasts for one run: the next boot returns to the stored level 1, and advancing goes on
  // from there.
  EXPECT_EQ(Boot(), "TutorialLevel1");
  EXPECT_EQ(Stored(), Progress(1, 7));
  EXPECT_EQ(Next(), "Level2");
}

TEST_F(LevelCycleTest, AListenerWithoutALoadServiceSaysSo) {
  const auto listener = Make<Level::Events::Listener::KhcLevelEndEventsListener>("Alone");
  Step();
  Next();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(StartsWith("Alone"), HasSubstr("no level load service"))));
  // Construct expects a load service first, so passing the listener itself fails in the cast.
  EXPECT_THROW(listener->Construct({listener}), InvalidCastError);
}

}  // namespace
}  // namespace Kezmo::HyperCasual
