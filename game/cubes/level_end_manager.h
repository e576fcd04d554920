#pragma once

#include <vector>

#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

class LevelEndManager;

/// The trigger ahead of an end cube. It reports, once, that the runner got this far.
class LevenEndCubeScore : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<LevenEndCubeScore>& type);

  void OnTriggerContact(Runtime::Collider& other) override;

  Runtime::Ref<Ostrane::LevelEndManager> LevelEndManager;
  int Level = 0;  ///< Its place in the manager's list.
};

/// Keeps the record of the furthest end cube ever reached, and marks that cube in this level.
class LevelEndManager : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<LevelEndManager>& type);

  void OnFirstFrame() override;

  /// The stored record: one index for all levels.
  int BreakedCube() const;
  void SetBreakedCube(int index);

  /// Raises the record to that cube.
  void BreakedCubeProcces(const LevenEndCubeScore& reached);

  std::vector<Runtime::Ref<LevenEndCubeScore>> Cubes;  ///< In the order of the track.
  Runtime::Ref<Runtime::SceneObject> HighScorePrefab;  ///< The marker's template.
  Runtime::Vector3 HighScoreOffset;
};

}  // namespace Kezmo::Ostrane
