#pragma once

#include "framework/engine/scenes/kez_scene_loader_base.h"

namespace Kezmo::SceneManagement {

/// Triggers a scene loader some game time after it comes into the scene, once for each of its two
/// flags that is set. Deactivating its object calls the load off.
class KezSceneInvokerAfterSeconds : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezSceneInvokerAfterSeconds>& type);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Runtime::Routine TimedLoad();

  bool initializeOnAwake = false;
  bool initializeOnStart = true;
  Runtime::Ref<KezSceneLoaderBase> sceneLoader;
  float seconds = 2;
};

}  // namespace Kezmo::SceneManagement
