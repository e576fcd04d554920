#pragma once

#include "framework/engine/scenes/kez_scene_loader_base.h"

namespace Kezmo::SceneManagement {

class IKezSceneLoaderByIndex : public virtual IKezSceneLoader {
 public:
  virtual int SceneBuildIndex() const = 0;
  virtual void SetSceneBuildIndex(int index) = 0;

  using IKezSceneLoader::Load;
  /// In single mode, whatever the loader's own.
  virtual void Load(int sceneBuildIndex) = 0;
  virtual void Load(int sceneBuildIndex, Runtime::LoadMode mode) = 0;
};

/// Loads a scene by its place in the scene list, for the next frame.
class KezSceneLoaderByIndex : public KezSceneLoaderBase, public IKezSceneLoaderByIndex {
 public:
  static void Describe(Runtime::TypeBuilder<KezSceneLoaderByIndex>& type);

  int SceneBuildIndex() const final { return sceneBuildIndex; }
  void SetSceneBuildIndex(int index) final { sceneBuildIndex = index; }

  void Load() override { Load(sceneBuildIndex, Mode()); }
  void Load(int index) override { Load(index, Runtime::LoadMode::Single); }
  void Load(int index, Runtime::LoadMode loadMode) override;

 private:
  int sceneBuildIndex = 0;
};

/// Loads in the background, and tells nobody how far it is.
class KezNonObservedAsyncSceneLoaderByIndex : public KezSceneLoaderByIndex {
 public:
  using KezSceneLoaderByIndex::Load;
  void Load(int index, Runtime::LoadMode loadMode) override;
};

}  // namespace Kezmo::SceneManagement
