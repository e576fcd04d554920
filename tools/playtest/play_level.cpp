/*
 * Plays one level from its start screen to the next level and notes how it was won. PlayLevel goes
 * through four waits: for a level to exist, for its run to begin, for the win, and for the level
 * to be gone. Each wait lets the bot act and steps the session until its condition holds or the
 * time runs out.
 */
#include "tools/playtest/play_level.h"

#include "game/coins/coin_system.h"
#include "game/cubes/level_end_manager.h"
#include "game/gloves/box_glove_level.h"
#include "game/level/level.h"
#include "kit/level/khc_level_info_service.h"
#include "runtime/physics/collider.h"
#include "runtime/world/scenes.h"
#include "runtime/world/world.h"
#include "tools/playtest/bot.h"
#include "tools/playtest/session.h"

namespace Playtest {

using namespace Runtime;

using namespace Kezmo::Ostrane;

namespace {

constexpr double kLongestLevel = 180;

/// The score trigger of each end cube switches itself off when the runner passes it.
int FurthestCubeReached() {
  // Stays -1 when no trigger is off. The last match wins, so the list has to run from the nearest
  // cube to the furthest.
  int furthest = -1;
  for (const auto& score : World::FindAny<LevelEndManager>()->Cubes) {
    if (!score->GetObject().Find<Collider>()->IsEnabled()) furthest = score->Level;
  }
  return furthest;
}

LevelResult TakeResult(double seconds) {
  const auto& progress = Kezmo::HyperCasual::Level::KhcLevelInfoService::Instance()->LevelInfo();
  // The index counts from zero, and it is widened before the addition so that the sum can't
  // overflow an int.
  return {.scene = Scenes::Active().name,
          .shown = std::int64_t{progress.FakeLevelIndex} + 1,
          .seconds = seconds,
          .coins = CoinSystem::Instance()->CurrentCoin(),
          .glove = World::FindAny<BoxGloveLevel>()->Level,
          .cube = FurthestCubeReached()};
}

}  // namespace

std::string LevelResult::ToJson() const {
  return fmt::format(
      R"({{"scene":"{}","shown":{},"seconds":{:.1f},"coins":{},"glove":{},"cube":{}}})", scene,
      shown, seconds, coins, glove, cube);
}

std::optional<LevelResult> PlayLevel(Session& session, Bot& bot, double until) {
  // One deadline for all four waits together, not for each.
  const double deadline = session.Seconds() + kLongestLevel;
  const auto playUntil = [&](auto isDone) {
    // The condition is tested before the clock, so a win in the very last frame still counts.
    while (!isDone()) {
      if (session.Seconds() >= until) return false;
      if (session.Seconds() >= deadline) {
        Log::Error("{} did not end within {} seconds", Scenes::Active().name, kLongestLevel);
        return false;
      }
      bot.Act();
      session.Step();
    }
    return true;
  };

  Ref<Level> level;
  if (!playUntil([&] { return level = World::FindAny<Level>(); })) return std::nullopt;
  if (!playUntil([&] { return level->GameState.Value() != GameStates::Start; }))
    return std::nullopt;
  const double start = session.Seconds();
  if (!playUntil([&] { return level->GameState.Value() == GameStates::Win; })) return std::nullopt;
  // Taken at once, because the coins, glove and cubes may change when the game moves on.
  const LevelResult result = TakeResult(session.Seconds() - start);
  // The level is won by now, so reaching `until` still gives the result: with 100 as the limit, a
  // win at 99 counts even if the next level would come at 101. Only the deadline discards it.
  if (!playUntil([&] { return !level; }) && session.Seconds() < until) return std::nullopt;
  return result;
}

}  // namespace Playtest
