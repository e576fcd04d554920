/*
 * Records how far along the end cubes the runner gets and marks the furthest one. OnFirstFrame
 * numbers the triggers by their place in `Cubes`; a touched trigger passes itself to the manager,
 * which compares that number with the stored one. The marker is placed at the start, so a record
 * set during the run doesn't move it.
 */
#include "game/cubes/level_end_manager.h"

#include <algorithm>

#include "game/runner/tags.h"
#include "runtime/storage/preferences.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr char kKey[] = "BreakedCube";

}  // namespace

void LevenEndCubeScore::Describe(TypeBuilder<LevenEndCubeScore>& type) {
  type.Field("LevelEndManager", &LevenEndCubeScore::LevelEndManager);
}

void LevenEndCubeScore::OnTriggerContact(Collider& other) {
  if (!IsPlayer(other)) return;
  Find<Collider>()->SetEnabled(false);
  LevelEndManager->BreakedCubeProcces(*this);
}

void LevelEndManager::Describe(TypeBuilder<LevelEndManager>& type) {
  type.Field("Cubes", &LevelEndManager::Cubes);
  type.Field("HighScorePrefab", &LevelEndManager::HighScorePrefab);
  type.Field("HighScoreOffset", &LevelEndManager::HighScoreOffset);
}

void LevelEndManager::OnFirstFrame() {
  const int count = static_cast<int>(Cubes.size());
  for (int index = 0; index < count; ++index) Cubes[index]->Level = index;

  // Index 0 counts as no record, so it gets no marker. The check for an empty list keeps `count -
  // 1` from becoming index -1.
  if (BreakedCube() <= 0 || Cubes.empty()) return;
  // The record may come from a level with more cubes than this one.
  const Transform& best = Cubes[std::min(BreakedCube(), count - 1)]->GetTransform();
  World::Spawn(HighScorePrefab, best.Position() + HighScoreOffset);
}

int LevelEndManager::BreakedCube() const { return Preferences::GetInt(kKey); }

// Writes whatever it is given; the comparison is made in BreakedCubeProcces.
void LevelEndManager::SetBreakedCube(int index) {
  Preferences::MergeBy(kKey, MergeRules::KeepHighest);
  Preferences::SetInt(kKey, index);
}

void LevelEndManager::BreakedCubeProcces(const LevenEndCubeScore& reached) {
  if (reached.Level > BreakedCube()) SetBreakedCube(reached.Level);
}

}  // namespace Kezmo::Ostrane
