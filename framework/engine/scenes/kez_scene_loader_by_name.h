#pragma once

#include <string>
#include <string_view>

#include "framework/engine/scenes/kez_scene_loader_base.h"

namespace Kezmo::SceneManagement {

class IKezSceneLoaderByName : public virtual IKezSceneLoader {
 public:
  virtual const std::string& SceneName() const = 0;
  virtual void SetSceneName(std::string name) = 0;

  using IKezSceneLoader::Load;
  /// In single mode, whatever the loader's own.
  virtual void Load(std::string_view sceneName) = 0;
  virtual void Load(std::string_view sceneName, Runtime::LoadMode mode) = 0;
};

/// Loads a scene by its name, for the next frame.
class KezSceneLoaderByName : public KezSceneLoaderBase, public IKezSceneLoaderByName {
 public:
  static void Describe(Runtime::TypeBuilder<KezSceneLoaderByName>& type);

  const std::string& SceneName() const final { return sceneName; }
  void SetSceneName(std::string name) final { sceneName = std::move(name); }

  void Load() override { Load(sceneName, Mode()); }
  void Load(std::string_view name) override { Load(name, Runtime::LoadMode::Single); }
  void Load(std::string_view name, Runtime::LoadMode loadMode) override;

 private:
  std::string sceneName;
};

/// Loads in the background, and tells nobody how far it is.
class KezNonObservedAsyncSceneLoaderByName : public KezSceneLoaderByName {
 public:
  using KezSceneLoaderByName::Load;
  void Load(std::string_view name, Runtime::LoadMode loadMode) override;
};

}  // namespace Kezmo::SceneManagement
