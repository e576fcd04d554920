#include "framework/engine/scenes/kez_scene_loader_by_index.h"

namespace Kezmo::SceneManagement {

using namespace Runtime;

void KezSceneLoaderByIndex::Describe(TypeBuilder<KezSceneLoaderByIndex>& type) {
  type.Base<KezSceneLoaderBase>();
  type.Field("sceneBuildIndex", &KezSceneLoaderByIndex::sceneBuildIndex);
}

void KezSceneLoaderByIndex::Load(int index, LoadMode loadMode) { Scenes::Load(index, loadMode); }

void KezNonObservedAsyncSceneLoaderByIndex::Load(int index, LoadMode loadMode) {
  Scenes::LoadInBackground(index, loadMode);
}

}  // namespace Kezmo::SceneManagement
