/*
 * Finds the levels among the scenes by name, loads the one that the player's progress points to,
 * and publishes level events as scenes come and go. The first frame loads the progress and lists
 * the scenes, subscribes, lets a named level replace the progress, and only then loads.
 * LoadNextLevel moves the counters in the shared progress record, saves them and loads by way of
 * RestartLevel. CurrentLevelIndex serves both as a scene's number and as a position in the list,
 * so the two have to agree.
 */
#include "kit/level/khc_level_load_service.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/core/bus/kez_message_bus.h"
#include "kit/level/khc_level_events.h"
#include "runtime/base/errors.h"
#include "runtime/base/log.h"
#include "runtime/base/pattern.h"
#include "runtime/base/run.h"
#include "runtime/base/text.h"

namespace Kezmo::HyperCasual::Level {

using namespace Runtime;
using Events::KhcLevelEvents;
using Model::KhcLevelScene;
using Reactive::KezMessageBus;

namespace {

/// A stored counter may hold anything, so it stops at the largest value.
void CountUp(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
}

std::optional<int> ToInt(std::string_view digits) {
  int number = 0;
  // No digits at all and a number too large for an int, such as 99999999999, both end in an error
  // code and so come back empty.
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

// Belongs to the run and not to the service, so that a level can be named before the service
// starts.
struct NamedLevelScene {
  std::string name;
};

}  // namespace

void KhcLevelLoadService::Describe(TypeBuilder<KhcLevelLoadService>& type) {
  type.Base<KezGlobalSingletonBase>();
  type.Field("WillSkipTutorialLevelsTheNextTime", &KhcLevelLoadService::willSkipTutorials);
  type.Field("InitialStartLevelDelaySeconds", &KhcLevelLoadService::initialDelay);
}

bool KhcLevelLoadService::IsLevelSceneName(std::string_view name) {
  // Every tutorial's name matches this too.
  const std::optional<std::string_view> digits = Pattern(R"(\d+$)").FirstMatch(name);
  return Pattern(R"(Level\d+$)").IsFoundIn(name) && ToInt(digits.value_or(""));
}

const std::string& KhcLevelLoadService::NamedLevel() { return Run::Get<NamedLevelScene>().name; }

void KhcLevelLoadService::SetNamedLevel(std::string sceneName) {
  Run::Get<NamedLevelScene>().name = std::move(sceneName);
}

void KhcLevelLoadService::OnFirstFrame() {
  Construct({KhcLevelInfoService::Instance()});
  // Has to precede the load, or nothing would publish OnLoad for the first level.
  RegisterEventHandlers();
  BootSceneLoaderConfiguration();
  TakeNamedLevel();
  if (InitialStartLevelDelaySeconds() > 0) {
    After(InitialStartLevelDelaySeconds(), [this] { LoadStoredLevel(); });
  } else {
    LoadStoredLevel();
  }
}

void KhcLevelLoadService::OnDestroy() {
  UnRegisterEventHandlers();
  KezGlobalSingletonBase::OnDestroy();
}

void KhcLevelLoadService::Construct(const Dependencies& deps) {
  if (deps.Count() > 0 && deps.At<IKhcLevelInfoService>(0)) {
    LevelInfoService = deps.At<IKhcLevelInfoService>(0);
    LevelInfoService->Construct({});
  }
  ListLevelScenes();
  isAllTutorialLevelScenes = std::ranges::all_of(levelScenes, &KhcLevelScene::IsTutorial);
}

void KhcLevelLoadService::LoadLevel(int levelIndex) {
  const KhcLevelScene* scene = FindScene(&KhcLevelScene::LevelIndex, levelIndex);
  if (!scene) return LogUnknownLevel(levelIndex);
  scene->LoadAsync();
}

void KhcLevelLoadService::LoadNextLevel() {
  if (isPlayingNamedLevel) return RestartLevel();
  // Both counters move before SkipTutorials, which reads both. Take scenes 0 to 2 with a tutorial
  // at 0, skipping on, and a player with both counters at 2: the level wraps to 0, the advances
  // reach 3, the tutorial is now skipped, and level 1 is saved and loaded.
  IncreaseCurrentLevelIndex();
  CountUp(Progress().FakeLevelIndex);
  SkipTutorials();
  RecoverFromUnknownLevel();
  LevelInfoService->Save();
  // Reads the progress anew, since Save may have taken on that of another copy of the game.
  RestartLevel();
}

void KhcLevelLoadService::RestartLevel() { LoadLevel(Progress().CurrentLevelIndex); }

void KhcLevelLoadService::RegisterEventHandlers() {
  sceneSubscriptions.Add(Scenes::OnLoaded().Subscribe(
      this, [this](const SceneInfo& scene, LoadMode) { HandleOnSceneManagerSceneLoaded(scene); }));
  sceneSubscriptions.Add(Scenes::OnUnloaded().Subscribe(
      this, [this](const SceneInfo& scene) { HandleOnSceneManagerSceneUnloaded(scene); }));
}

void KhcLevelLoadService::UnRegisterEventHandlers() { sceneSubscriptions.Clear(); }

void KhcLevelLoadService::HandleOnSceneManagerSceneUnloaded(const SceneInfo& scene) {
  if (const KhcLevelScene* level = FindScene(&KhcLevelScene::BuildIndex, scene.buildIndex)) {
    KezMessageBus::Publish(KhcLevelEvents::OnUnLoad{.LevelScene = *level});
  }
}

void KhcLevelLoadService::HandleOnSceneManagerSceneLoaded(const SceneInfo& scene) {
  if (const KhcLevelScene* level = FindScene(&KhcLevelScene::BuildIndex, scene.buildIndex)) {
    KezMessageBus::Publish(KhcLevelEvents::OnLoad{.LevelScene = *level});
  }
}

bool KhcLevelLoadService::IncreaseCurrentLevelIndex() {
  int& current = Progress().CurrentLevelIndex;
  CountUp(current);
  // With five scenes, 4 becomes 5 and wraps to the first scene's number. Only the exact count
  // wraps: a stored 7 becomes 8 and is left to RecoverFromUnknownLevel.
  if (current != std::ssize(levelScenes)) return true;
  current = levelScenes.empty() ? 0 : levelScenes.front().LevelIndex;
  return false;
}

void KhcLevelLoadService::ListLevelScenes() {
  const Pattern tutorial(TutorialLevelScenePrefix() + LevelSceneLevelIndexRegex());
  const Pattern normal(LevelScenePrefix() + LevelSceneLevelIndexRegex());
  const Pattern digits(LevelSceneLevelIndexRegex());

  levelScenes.clear();
  for (const SceneInfo& scene : Scenes::All()) {
    // Tested first because a tutorial's name fits the normal pattern too. With the default
    // prefixes neither pattern is tied to the start of the name, so BonusLevel4 is a normal level.
    const bool isTutorial = tutorial.IsFoundIn(scene.name);
    if (!isTutorial && !normal.IsFoundIn(scene.name)) continue;
    if (const std::optional<int> number = ToInt(digits.FirstMatch(scene.name).value_or(""))) {
      levelScenes.push_back({isTutorial, scene.buildIndex, *number, scene.name, scene.path});
    } else {
      Log::Error("The scene {} is no level: its number does not fit an integer", scene.name);
    }
  }
}

void KhcLevelLoadService::TakeNamedLevel() {
  if (NamedLevel().empty()) return;
  const auto named = std::ranges::find(levelScenes, NamedLevel(), &KhcLevelScene::Name);
  if (named == levelScenes.end()) {
    return Log::Write(
        Log::Level::Warning,
        fmt::format("{} is no level scene, so the player's level comes instead", NamedLevel()),
        LogName());
  }
  // Level7 sets both counters to 7. This has to follow Construct, which lists the scenes searched
  // here and would otherwise load the player's progress over these values.
  LevelInfoService->PlayWithoutSaving({named->LevelIndex, named->LevelIndex});
  isPlayingNamedLevel = true;
  Log::Write(Log::Level::Info,
             fmt::format("{} comes again after each win, and the player's level stays as it was",
                         named->Name),
             LogName());
}

void KhcLevelLoadService::LoadStoredLevel() {
  if (RecoverFromUnknownLevel()) LevelInfoService->Save();
  RestartLevel();
}

void KhcLevelLoadService::SkipTutorials() {
  const auto isAtSkippedScene = [this] {
    const int position = Progress().CurrentLevelIndex;
    return position >= 0 && position < std::ssize(levelScenes) && IsSkipped(levelScenes[position]);
  };
  // Misnumbered scenes could go round for ever, so each is passed at most once.
  for (auto left = levelScenes.size(); left > 0 && isAtSkippedScene(); --left) {
    // In a list of nothing but tutorials no scene can end the walk, so the first wrap gives up. In
    // a mixed list the walk goes on from the first scene.
    if (!IncreaseCurrentLevelIndex() && isAllTutorialLevelScenes) {
      throw InvalidOperationError("All levels is tutorial and you're trying to skip.");
    }
  }
}

bool KhcLevelLoadService::IsSkipped(const KhcLevelScene& scene) const {
  // With three scenes, a FakeLevelIndex of 0 to 2 is the first time round, when tutorials still
  // play; from 3 on they are skipped.
  return WillSkipTutorialLevelsTheNextTime() && scene.IsTutorial &&
         Progress().FakeLevelIndex >= std::ssize(levelScenes);
}

bool KhcLevelLoadService::RecoverFromUnknownLevel() {
  int& current = Progress().CurrentLevelIndex;
  if (levelScenes.empty() || FindScene(&KhcLevelScene::LevelIndex, current)) return false;

  LogUnknownLevel(current);
  const auto first = std::ranges::find_if_not(
      levelScenes, [this](const KhcLevelScene& scene) { return IsSkipped(scene); });
  // With ten levels and skipping on, a player stored at level 12 after 12 advances goes to the
  // first scene that is no tutorial. Where every scene would be skipped, the first one serves all
  // the same.
  current = (first == levelScenes.end() ? levelScenes.front() : *first).LevelIndex;
  return true;
}

void KhcLevelLoadService::LogUnknownLevel(int levelIndex) const {
  const char* pattern =
      levelScenes.empty()
          ? "Couldn't load level at index '{0}' because of not found in build settings"
          : "Couldn't load level at index '{0}' because of not found in level scenes indexes";
  Log::Write(Log::Level::Error, Text::FormatPattern(pattern, {levelIndex}), LogName());
}

// Searches by LevelIndex or by BuildIndex, whichever member is passed; of several scenes with the
// same value the first wins. The pointer leads into levelScenes, so it lasts only until
// ListLevelScenes runs again.
const KhcLevelScene* KhcLevelLoadService::FindScene(int KhcLevelScene::*key, int value) const {
  const auto found = std::ranges::find(levelScenes, value, key);
  return found == levelScenes.end() ? nullptr : &*found;
}

}  // namespace Kezmo::HyperCasual::Level
