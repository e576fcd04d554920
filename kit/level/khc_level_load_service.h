#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/level/khc_level_info_service.h"
#include "kit/level/khc_level_scene.h"

namespace Kezmo::HyperCasual::Level {

/// Takes the player from level to level.
class IKhcLevelLoadService : public virtual IKezConstructible,
                             public virtual IKezInitializable,
                             public virtual IKezNamable {
 public:
  /// By the number in its scene's name. An unknown one is a logged error, and nothing loads.
  virtual void LoadLevel(int levelIndex) = 0;
  /// Advances the player's progress, saves it, and loads that level. After the last comes the
  /// first.
  virtual void LoadNextLevel() = 0;
  virtual void RestartLevel() = 0;
};

/// Belongs in the first scene, from where it loads the player's level. The levels are the scenes
/// whose names end in "TutorialLevel" or "Level" and a number; the scene list has to number them
/// 0, 1, 2 and so on, both kinds together.
class KhcLevelLoadService
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<IKhcLevelLoadService,
                                                               KhcLevelLoadService>,
      public IKhcLevelLoadService {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLevelLoadService>& type);

  /// Whether a scene of that name is a level, by the naming that a subclass has not changed.
  static bool IsLevelSceneName(std::string_view name);
  /// The level scene that the run tries out, or empty. Set before the service starts, it is loaded
  /// in place of the player's level, and again whenever the next level is asked for; the player's
  /// progress is stored as it was, and the level shows the number that it has the first time round.
  static const std::string& NamedLevel();
  static void SetNamedLevel(std::string sceneName);

  const std::vector<Model::KhcLevelScene>& LevelScenes() const { return levelScenes; }

  /// Whether a player who has been through as many levels as there are is spared the tutorials.
  virtual bool WillSkipTutorialLevelsTheNextTime() const { return willSkipTutorials; }
  virtual void SetWillSkipTutorialLevelsTheNextTime(bool value) { willSkipTutorials = value; }
  virtual float InitialStartLevelDelaySeconds() const { return initialDelay; }
  virtual void SetInitialStartLevelDelaySeconds(float value) { initialDelay = value; }

  virtual std::string LevelScenePrefix() const { return "Level"; }
  virtual std::string LevelSceneLevelIndexRegex() const { return R"(\d+$)"; }
  virtual std::string TutorialLevelScenePrefix() const { return "TutorialLevel"; }

  /// Takes an IKhcLevelInfoService, has it load the progress, and lists the level scenes.
  void Construct(const Dependencies& deps) override;
  void LoadLevel(int levelIndex) override;
  /// Throws InvalidOperationError when every level is a tutorial that is due to be skipped.
  void LoadNextLevel() override;
  void RestartLevel() override;

  void OnFirstFrame() override;
  void OnDestroy() override;

  Runtime::Ref<IKhcLevelInfoService> LevelInfoService;

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnSceneManagerSceneUnloaded(const Runtime::SceneInfo& scene);
  virtual void HandleOnSceneManagerSceneLoaded(const Runtime::SceneInfo& scene);
  /// False when it wrapped round to the first level.
  virtual bool IncreaseCurrentLevelIndex();
  /// Runs once, before the first level loads.
  virtual void BootSceneLoaderConfiguration() {}

 private:
  void ListLevelScenes();
  void TakeNamedLevel();
  void LoadStoredLevel();
  void SkipTutorials();
  bool IsSkipped(const Model::KhcLevelScene& scene) const;
  /// Sends a player whose level does not exist to the first one. False when there was no need.
  bool RecoverFromUnknownLevel();
  void LogUnknownLevel(int levelIndex) const;
  const Model::KhcLevelScene* FindScene(int Model::KhcLevelScene::*key, int value) const;
  Model::KhcLevelInfoEntity& Progress() const { return LevelInfoService->LevelInfo(); }

  bool willSkipTutorials = true;
  float initialDelay = 0;
  std::vector<Model::KhcLevelScene> levelScenes;
  bool isAllTutorialLevelScenes = false;
  bool isPlayingNamedLevel = false;
  Runtime::CompositeDisposable sceneSubscriptions;
};

}  // namespace Kezmo::HyperCasual::Level
