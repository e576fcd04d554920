#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/world/stream.h"

namespace Runtime {

class SceneObject;

/// One entry of the scene list in the application's settings.
struct SceneInfo {
  int buildIndex = -1;
  std::string name;  ///< "Level2"
  std::string path;  ///< "scenes/Level2.json"
};

enum class LoadMode {
  Single,    ///< Replaces every loaded scene; only objects kept across loads stay.
  Additive,  ///< Adds the scene to the loaded ones.
};

/// Loads the scenes of the scene list, in the order of the requests. An unknown scene and a fault
/// in a file are logged errors, and what is loaded stays.
class Scenes {
 public:
  Scenes();

  static const std::vector<SceneInfo>& All();
  /// By name, or by path with or without its extension. Null when the list has no such scene.
  static const SceneInfo* Find(std::string_view name);
  /// The scene that was last loaded in single mode. Its build index is -1 before the first load.
  static const SceneInfo& Active();

  /// The scene is in place from the next frame on.
  static void Load(int buildIndex, LoadMode mode = LoadMode::Single);
  static void Load(std::string_view name, LoadMode mode = LoadMode::Single);

  /// Spreads the work: the scene is built unseen in the next frame, and in place in the one after.
  static void LoadInBackground(int buildIndex, LoadMode mode = LoadMode::Single);
  static void LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);

  /// After the new objects' OnCreate and OnEnable, and before their first frame.
  static Observable<const SceneInfo&, LoadMode> OnLoaded();
  /// After the scene's objects are destroyed.
  static Observable<const SceneInfo&> OnUnloaded();

 private:
  struct Request {
    SceneInfo scene;
    LoadMode mode;
    bool isInBackground;
    std::optional<std::vector<SceneObject*>> drafts;
  };

  static void Enqueue(int buildIndex, LoadMode mode, bool isInBackground);
  static void Enqueue(std::string_view name, LoadMode mode, bool isInBackground);
  void ServeRequests();
  void PutInPlace(const Request& request);

  std::vector<SceneInfo> all;
  std::vector<SceneInfo> loaded;
  SceneInfo active;
  std::deque<Request> requests;
  Stream<const SceneInfo&, LoadMode> onLoaded;
  Stream<const SceneInfo&> onUnloaded;
};

}  // namespace Runtime
