#include "framework/engine/scenes/kez_scene_loader_by_name.h"

namespace Kezmo::SceneManagement {

using namespace Runtime;

void KezSceneLoaderByName::Describe(TypeBuilder<KezSceneLoaderByName>& type) {
  type.Base<KezSceneLoaderBase>();
  type.Field("sceneName", &KezSceneLoaderByName::sceneName);
}

void KezSceneLoaderByName::Load(std::string_view name, LoadMode loadMode) {
  Scenes::Load(name, loadMode);
}

void KezNonObservedAsyncSceneLoaderByName::Load(std::string_view name, LoadMode loadMode) {
  Scenes::LoadInBackground(name, loadMode);
}

}  // namespace Kezmo::SceneManagement
