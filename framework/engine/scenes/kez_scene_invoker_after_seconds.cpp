#include "framework/engine/scenes/kez_scene_invoker_after_seconds.h"

namespace Kezmo::SceneManagement {

using namespace Runtime;

void KezSceneInvokerAfterSeconds::Describe(TypeBuilder<KezSceneInvokerAfterSeconds>& type) {
  type.Field("initializeOnAwake", &KezSceneInvokerAfterSeconds::initializeOnAwake);
  type.Field("initializeOnStart", &KezSceneInvokerAfterSeconds::initializeOnStart);
  type.Field("sceneLoader", &KezSceneInvokerAfterSeconds::sceneLoader);
  type.Field("seconds", &KezSceneInvokerAfterSeconds::seconds);
}

void KezSceneInvokerAfterSeconds::OnCreate() {
  if (initializeOnAwake) StartRoutine(TimedLoad());
}

void KezSceneInvokerAfterSeconds::OnFirstFrame() {
  if (initializeOnStart) StartRoutine(TimedLoad());
}

Routine KezSceneInvokerAfterSeconds::TimedLoad() {
  if (seconds > 0) co_await Wait::Seconds(seconds);
  sceneLoader->Load();
}

}  // namespace Kezmo::SceneManagement
