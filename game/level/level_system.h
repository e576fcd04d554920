#pragma once

#include <vector>

#include "runtime/flow/script.h"
#include "runtime/world/stream.h"

namespace Kezmo::Ostrane {

/// Plays levels that are templates within one scene, for a game that has no scene per level.
class LevelSystem : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<LevelSystem>& type);

  /// Emitting on it advances every LevelSystem that has had its first frame.
  static Runtime::Stream<> NextLevel();

  void OnFirstFrame() override;

  /// The stored place in `Levels`. One that is outside the list is logged and read as 0.
  int CurrentLevel() const;
  void SetCurrentLevel(int index);

  void CurrentLevelStart();
  void NextLevelP();

  std::vector<Runtime::Ref<Runtime::SceneObject>> Levels;
  int LoopLevelCount = 0;  ///< After the last level comes the one that follows this index.

 private:
  Runtime::Ref<Runtime::SceneObject> currentLevel;
};

}  // namespace Kezmo::Ostrane
