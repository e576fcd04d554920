/*
 * Holds one spawned level at a time and swaps it for the next when NextLevel emits. The place in
 * the list is kept in the preferences, and each spawn reads it back from there.
 */
#include "game/level/level_system.h"

#include <iterator>

#include "runtime/base/errors.h"
#include "runtime/storage/preferences.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr char kKey[] = "CurrentLevel";

struct NextLevelRequests : Stream<> {};

}  // namespace

void LevelSystem::Describe(TypeBuilder<LevelSystem>& type) {
  type.Field("Levels", &LevelSystem::Levels);
  type.Field("LoopLevelCount", &LevelSystem::LoopLevelCount);
}

Stream<> LevelSystem::NextLevel() { return Run::Get<NextLevelRequests>(); }

void LevelSystem::OnFirstFrame() {
  CurrentLevelStart();
  NextLevel().Subscribe(this, [this] { NextLevelP(); });
}

int LevelSystem::CurrentLevel() const {
  const int stored = Preferences::GetInt(kKey);
  if (stored >= 0 && stored < std::ssize(Levels)) return stored;
  Log::Warning("The stored level {} is not among the {} levels", stored, Levels.size());
  return 0;
}

void LevelSystem::SetCurrentLevel(int index) { Preferences::SetInt(kKey, index); }

void LevelSystem::CurrentLevelStart() {
  // CurrentLevel falls back to 0 when nothing fits, and in an empty list even that index does not
  // exist.
  if (Levels.empty()) throw InvalidOperationError("There are no levels to play");
  currentLevel = World::Spawn(Levels[CurrentLevel()]);
}

void LevelSystem::NextLevelP() {
  const int played = CurrentLevel();
  const bool wasLast = played + 1 >= std::ssize(Levels);
  // With 5 levels and a LoopLevelCount of 1, index 3 leads to 4, and index 4, the last, leads to
  // 2. A LoopLevelCount of -1 starts again at the first level.
  SetCurrentLevel((wasLast ? LoopLevelCount : played) + 1);

  if (currentLevel) currentLevel->Destroy();
  CurrentLevelStart();
  Log::Info("{}", CurrentLevel());
}

}  // namespace Kezmo::Ostrane
