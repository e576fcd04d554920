/*
 * Plays the game through a separate program and judges it by the lines it prints and the files it
 * leaves. RunPlaytest starts the program on the test's data folder, PlayLevels demands a line per
 * won level, and Field reads single values from such a line. Progress stays in the data folder
 * between runs, so a test either builds on it or removes the folder to start afresh. The test's
 * own Application is launched between runs to read or plant stored values.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>
#include <variant>

#include "runtime/storage/preferences.h"
#include "tests/support/application_test.h"

namespace Playtest {

using namespace Runtime;

namespace {

using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::Eq;
using ::testing::Ge;
using ::testing::Le;

/// Runs the real program on the shipped content. The test's own Application is only there to put
/// things into the data folder beforehand.
class PlaytestTest : public Testing::ApplicationTest {
 protected:
  using Lines = std::vector<std::string>;

  // A file that cannot be opened gives an empty list.
  static Lines LinesOf(const std::filesystem::path& path) {
    Lines lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  /// The value of `key` in a line of flat JSON, without its quotes.
  static std::string Field(const std::string& line, const std::string& key) {
    // The search starts at the key's closing quote and skips quotes and colons to the value, which
    // ends before the next quote, comma or brace. In {"scene":"Level3","cube":4} the key scene
    // gives Level3 and cube gives 4. The key must be in the line.
    const std::size_t start =
        line.find_first_not_of("\":", line.find('"' + key + '"') + key.size() + 1);
    return line.substr(start, line.find_first_of("\",}", start) - start);
  }

  /// What the program printed, the summary last.
  Lines RunPlaytest(const std::string& options, bool mayLogErrors = false) {
    // The test's own run ends first, so that the two do not work on the same data folder at once.
    Shutdown();
    const std::filesystem::path output = folder.Path() / "output";
    // The paths are quoted for the shell, while the options are left bare so that they split into
    // separate arguments. Each run overwrites the output of the last.
    const int status = std::system(fmt::format("'{}' --data-dir '{}' {} >'{}'", OSTRANE_PLAYTEST,
                                               dataFolder.string(), options, output.string())
                                       .c_str());
    EXPECT_TRUE(status == 0 || mayLogErrors) << options;
    return LinesOf(output);
  }

  /// One line for each level that was won.
  Lines PlayLevels(int count, const std::string& options, bool mayLogErrors = false) {
    Lines lines = RunPlaytest(fmt::format("--levels {} {}", count, options), mayLogErrors);
    EXPECT_EQ(std::ssize(lines), count + 1) << options;
    // The summary is dropped. The check above does not stop the test, so the list may be empty
    // here.
    if (!lines.empty()) lines.pop_back();
    return lines;
  }

  std::string StoredLevel() {
    // A fresh launch reads what the program has stored. It stays up until the next Shutdown, which
    // RunPlaytest does itself.
    Launch();
    return Preferences::GetString("LevelInfo");
  }

  /// The names of the shipped levels in their order, which is that of their numbers.
  static Lines ShippedLevels() {
    Lines names;
    for (const std::string& line : LinesOf(Testing::ShippedContent() / "settings.json")) {
      for (const std::string kind : {"TutorialLevel", "Level"}) {
        // The count of names found so far is the next level's number, under either kind. The
        // closing quote in the search keeps Level1 from matching Level10.
        const std::string name = kind + std::to_string(names.size());
        if (line.find("scenes/" + name + '"') != line.npos) names.push_back(name);
      }
    }
    return names;
  }
};

class EveryBotTest : public PlaytestTest,
                     public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(EveryBotTest, WinsTwoLapsAndSkipsTheTutorialsInTheSecond) {
  const auto [bot, framesPerSecond] = GetParam();
  // With levels TutorialLevel0, Level1 and Level2, the expected order would be those three and
  // then Level1 and Level2 again.
  Lines expected = ShippedLevels();
  for (const std::string& name : ShippedLevels()) {
    if (!name.starts_with("Tutorial")) expected.push_back(name);
  }

  Lines scenes;
  for (const std::string& line :
       PlayLevels(std::ssize(expected), fmt::format("--bot {} --fps {}", bot, framesPerSecond))) {
    scenes.push_back(Field(line, "scene"));
    // The shown number goes on counting through the second lap, from 1 for the first level.
    EXPECT_EQ(Field(line, "shown"), std::to_string(scenes.size()));
  }
  EXPECT_THAT(scenes, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(, EveryBotTest,
                         ::testing::Combine(::testing::Values("greedy", "idle", "random"),
                                            ::testing::Values(15, 60, 144)),
                         [](const auto& row) {
                           // Test names allow letters, digits and underscores, which gives names
                           // such as greedy_15.
                           return fmt::format("{}_{}", std::get<0>(row.param),
                                              std::get<1>(row.param));
                         });

TEST_F(PlaytestTest, SameSeedPlaysTheSameLevels) {
  const auto playAfresh = [&](int seed) {
    // Stored progress would make the second run begin at a later level, so each run starts without
    // any.
    std::filesystem::remove_all(dataFolder);
    return PlayLevels(3, fmt::format("--bot random --seed {}", seed));
  };
  const Lines first = playAfresh(7);
  EXPECT_EQ(playAfresh(7), first);
  // Without this check, a program that ignored its seed would pass.
  EXPECT_NE(playAfresh(8), first);
}

class BalanceTest : public PlaytestTest {
 protected:
  /// What the player has paid for upgrades. Expects that something is left to buy on each track.
  int Spent() {
    Launch();
    int spent = 0;
    for (const std::string track : {"GloveUpgrade", "DamageUpgrade"}) {
      Lines steps = LinesOf(Testing::ShippedContent() / "data" / (track + ".json"));
      // Keeps the lines that name a cost, one for each step of the track.
      std::erase_if(steps, [](const std::string& line) { return line.find("cost") == line.npos; });
      const int bought = Preferences::GetInt(track);
      // There must be a step after the last one bought. With 2 bought, the list needs at least 4
      // entries, numbered 0 to 3.
      EXPECT_LT(bought + 1, std::ssize(steps)) << track;
      // Entry 0 is the step the player starts with, so it is not counted as paid: 2 bought steps
      // add up entries 1 and 2.
      for (int step = 1; step <= bought; ++step) spent += Number(steps.at(step), "cost");
    }
    return spent;
  }

  static int Number(const std::string& line, const std::string& key) {
    return std::stoi(Field(line, key));
  }

  static int BestCube(const Lines& levels) {
    int best = 0;
    for (const std::string& level : levels) best = std::max(best, Number(level, "cube"));
    return best;
  }
};

TEST_F(BalanceTest, SkillAndUpgradesBothShowOverThirtyLevels) {
  const Lines idle = PlayLevels(30, "--bot idle");
  std::filesystem::remove_all(dataFolder);

  Lines greedy;
  int spent = 0;
  // Greedy plays in pairs of levels to allow a look at the purchases in between, and the data
  // folder carries its progress on. Stopping at a failure matters, because runs that print nothing
  // would never fill the list.
  while (greedy.size() < idle.size() && !HasFailure()) {
    std::ranges::copy(PlayLevels(2, "--bot greedy"), std::back_inserter(greedy));
    // Stores the new total and keeps the old one, so the next line demands that each pair of
    // levels led to a purchase.
    const int before = std::exchange(spent, Spent());
    EXPECT_GT(spent, before) << "nothing to buy for two levels, up to " << greedy.size();
  }
  ASSERT_FALSE(HasFailure());

  // Coins in hand and coins spent together are what greedy has earned, which must be at least
  // twice what idle holds.
  EXPECT_GE(Number(greedy.back(), "coins") + spent, 2 * Number(idle.back(), "coins"));
  EXPECT_GT(BestCube(greedy), BestCube(idle));
  EXPECT_LT(BestCube(greedy), 19) << "the last cube is still ahead";

  std::map<std::string, std::vector<int>> cubesByLap;
  for (const std::string& level : greedy) {
    // Levels are added in the order played, so entry 0 belongs to the first lap and entry 1 to the
    // second. Tutorials are skipped below because the second lap leaves them out.
    cubesByLap[Field(level, "scene")].push_back(Number(level, "cube"));
  }
  for (const auto& [scene, cubes] : cubesByLap) {
    if (scene.starts_with("Tutorial")) continue;
    EXPECT_GT(cubes.at(1), cubes.at(0)) << scene;
  }
  for (const Lines& levels : {idle, greedy}) {
    for (const std::string& level : levels) {
      EXPECT_THAT(std::stod(Field(level, "seconds")), AllOf(Ge(25), Le(45))) << level;
    }
  }
}

TEST_F(PlaytestTest, EachLevelIsReportedAsStartedAndCompletedAlsoAfterARestart) {
  PlayLevels(2, "");
  // The data folder is kept, so this run goes on with the third level. Comparing the whole list
  // also rules out a level reported twice after the restart.
  PlayLevels(1, "");
  Lines reports;
  for (const std::string& line : LinesOf(dataFolder / "analytics.jsonl")) {
    // Lines without a status are other kinds of reports.
    if (line.find("\"status\"") == line.npos) continue;
    // Seven characters hold "Level-" and one digit, which is enough for levels 0 to 2.
    reports.push_back(Field(line, "status") + " " + line.substr(line.find("Level-"), 7));
  }
  EXPECT_EQ(reports, (Lines{"Start Level-0", "Complete Level-0", "Start Level-1",
                            "Complete Level-1", "Start Level-2", "Complete Level-2"}));
}

TEST_F(PlaytestTest, ALevelStartedByNameIsWonAgainAndAgainAndLeavesTheStoredLevelAlone) {
  PlayLevels(4, "");
  // Four won levels give a stored record that the runs by name can be compared with.
  const std::string stored = StoredLevel();
  struct Row {
    std::string scene;
    int seconds;
    ::testing::Matcher<std::size_t> wins;
  };
  // Level3 has time for at least two wins. The other two scenes have to run without winning any
  // level.
  for (const auto& [scene, seconds, wins] :
       {Row{"Level3", 120, Ge(2u)}, {"Showcase", 5, Eq(0u)}, {"Fire", 5, Eq(0u)}}) {
    Lines lines = RunPlaytest(fmt::format("--scene {} --seconds {}", scene, seconds));
    ASSERT_FALSE(lines.empty()) << scene;
    lines.pop_back();
    EXPECT_THAT(lines.size(), wins) << scene;
    for (const std::string& line : lines) {
      EXPECT_EQ(Field(line, "scene"), scene);
      // The number stays at 4 for every win, since a level started by name does not move the
      // player on.
      EXPECT_EQ(Field(line, "shown"), "4");
    }
    EXPECT_EQ(StoredLevel(), stored) << scene;
  }
}

TEST_F(PlaytestTest, InfoLinesGoToTheLogInTheDataFolderAndNotToStandardError) {
  Shutdown();
  const std::filesystem::path printed = folder.Path() / "printed";
  // Calls the program directly because RunPlaytest leaves standard error alone, and here that is
  // the stream to capture.
  EXPECT_EQ(std::system(fmt::format("'{}' --data-dir '{}' --levels 1 >/dev/null 2>'{}'",
                                    OSTRANE_PLAYTEST, dataFolder.string(), printed.string())
                            .c_str()),
            0);
  EXPECT_THAT(LinesOf(printed), ::testing::IsEmpty());
  EXPECT_THAT(LinesOf(dataFolder / "log.txt"),
              ::testing::Contains(::testing::HasSubstr(" info: FireMessage : fire rate")));
}

TEST_F(PlaytestTest, JunkInAnyStoredKeyLeavesAPlayableGame) {
  using Junk = std::variant<int, std::string>;
  const auto playWith = [&](const char* key, const Junk& junk, bool mayLogErrors) {
    SCOPED_TRACE(key + (" = " + ::testing::PrintToString(junk)));
    Shutdown();
    // Every case starts from an empty data folder, so junk from the last one cannot play a part.
    // The launch that follows gives access to the preferences, and PlayLevels ends it before the
    // program starts.
    std::filesystem::remove_all(dataFolder);
    Launch();
    if (const int* number = std::get_if<int>(&junk)) {
      Preferences::SetInt(key, *number);
    } else {
      Preferences::SetString(key, std::get<std::string>(junk));
    }
    // An error exit may be forgiven, but both levels have to be won in any case.
    PlayLevels(2, "--fps 15", mayLogErrors);
  };

  for (const Junk& junk :
       {Junk(-1), Junk(INT_MAX), Junk("many"), Junk(R"({"CurrentLevelIndex":)")}) {
    // Each key gets numbers and text alike, whichever of the two the game keeps there: a negative
    // number, the largest int, a word, and JSON that breaks off.
    for (const char* key : {"CurrentCoin", "CurrentLevel", "BreakedCube", "Vibration", "Tutorial",
                            "GloveUpgrade", "DamageUpgrade"}) {
      playWith(key, junk, /*mayLogErrors=*/false);
    }
    // A record that has to be put aside is worth an error line.
    for (const char* key : {"LevelInfo", "UserInfo"}) playWith(key, junk, /*mayLogErrors=*/true);
  }
  for (const int number : {-1, INT_MAX}) {
    // A well-formed record with impossible numbers. For -1 the text becomes
    // {"CurrentLevelIndex":-1,"FakeLevelIndex":-1}, as the doubled braces print single ones.
    playWith("LevelInfo",
             fmt::format(R"({{"CurrentLevelIndex":{0},"FakeLevelIndex":{0}}})", number),
             /*mayLogErrors=*/true);
  }
}

}  // namespace

}  // namespace Playtest
