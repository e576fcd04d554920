/*
 * Queues requests for scenes and serves them once a frame, in the SceneLoad step. Serving has two
 * stages: the file is drafted into objects outside the world, then the drafts are put in place and
 * the subscribers told. A background request pauses between the stages until the next frame, and a
 * failed draft is logged and dropped before anything loaded is touched.
 */
#include "runtime/world/scenes.h"

#include <utility>

#include "runtime/base/log.h"
#include "runtime/world/application.h"
#include "runtime/world/content_library.h"
#include "runtime/world/frame_loop.h"
#include "runtime/world/object_reader.h"
#include "runtime/world/world.h"

namespace Runtime {
namespace {

std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

// An empty optional means that loading failed, which keeps it apart from a scene without any
// roots.
std::optional<std::vector<SceneObject*>> DraftOrLog(const SceneInfo& scene) {
  try {
    ObjectReader reader;
    reader.DraftScene(Run::Get<ContentLibrary>().Json(WithoutExtension(scene.path)));
    return reader.Finish();
  } catch (const std::exception& error) {
    Log::Error("Couldn't load the scene {}: {}", scene.name, error.what());
    return std::nullopt;
  }
}

}  // namespace

Scenes::Scenes() {
  for (const std::string& path : Application::Current().Settings().scenes) {
    // The settings give paths without extension: "scenes/Level2" becomes the name "Level2" and the
    // path "scenes/Level2.json". Without a slash, rfind gives npos, adding one wraps to 0, and the
    // whole path is the name.
    all.push_back({static_cast<int>(all.size()), path.substr(path.rfind('/') + 1), path + ".json"});
  }
  FrameLoop::AddStep(FramePhase::SceneLoad, [this] { ServeRequests(); });
}

const std::vector<SceneInfo>& Scenes::All() { return Run::Get<Scenes>().all; }

const SceneInfo* Scenes::Find(std::string_view name) {
  for (const SceneInfo& scene : All()) {
    if (name == scene.name || name == scene.path || name == WithoutExtension(scene.path)) {
      return &scene;
    }
  }
  return nullptr;
}

const SceneInfo& Scenes::Active() { return Run::Get<Scenes>().active; }

void Scenes::Load(int buildIndex, LoadMode mode) { Enqueue(buildIndex, mode, false); }
void Scenes::Load(std::string_view name, LoadMode mode) { Enqueue(name, mode, false); }
void Scenes::LoadInBackground(int buildIndex, LoadMode mode) { Enqueue(buildIndex, mode, true); }
void Scenes::LoadInBackground(std::string_view name, LoadMode mode) { Enqueue(name, mode, true); }

Observable<const SceneInfo&, LoadMode> Scenes::OnLoaded() { return Run::Get<Scenes>().onLoaded; }
Observable<const SceneInfo&> Scenes::OnUnloaded() { return Run::Get<Scenes>().onUnloaded; }

void Scenes::Enqueue(int buildIndex, LoadMode mode, bool isInBackground) {
  if (buildIndex < 0 || buildIndex >= std::ssize(All())) {
    return Log::Error("The scene list has no scene at index {}", buildIndex);
  }
  Run::Get<Scenes>().requests.push_back({All()[buildIndex], mode, isInBackground});
}

void Scenes::Enqueue(std::string_view name, LoadMode mode, bool isInBackground) {
  const SceneInfo* scene = Find(name);
  if (!scene) return Log::Error("The scene list has no scene named \"{}\"", name);
  Enqueue(scene->buildIndex, mode, isInBackground);
}

void Scenes::ServeRequests() {
  // What a loading scene requests waits for the next frame, so a circle of loads can't hang one.
  for (std::size_t waiting = requests.size(); waiting > 0; --waiting) {
    Request& next = requests.front();
    if (!next.drafts) {
      next.drafts = DraftOrLog(next.scene);
      // The request stays at the front with its drafts, so the next frame skips the drafting and
      // puts it in place. Those behind it wait too, which keeps the order.
      if (next.drafts && next.isInBackground) return;
    }
    // Leaves the queue before any hook or handler runs, so what they request joins a queue of
    // unserved requests only.
    const Request request = std::move(next);
    requests.pop_front();
    if (request.drafts) PutInPlace(request);
  }
}

void Scenes::PutInPlace(const Request& request) {
  if (request.mode == LoadMode::Single) {
    World::Clear(/*spareKept=*/true);
    // The exchange empties the list before the first handler runs, while the loop goes through the
    // old entries.
    for (const SceneInfo& scene : std::exchange(loaded, {})) onUnloaded.EmitGuarded(scene);
  }
  // True after a single load, and also for an additive one when nothing was loaded yet.
  if (loaded.empty()) active = request.scene;
  loaded.push_back(request.scene);

  // Follows the bookkeeping, so hooks that run on admission already see the right active scene.
  World::Admit(*request.drafts);
  onLoaded.EmitGuarded(request.scene, request.mode);
  FrameLoop::RequestCheckpoint();
}

}  // namespace Runtime
