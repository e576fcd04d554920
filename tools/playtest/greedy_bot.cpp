/*
 * Steers by giving the things ahead a worth and dragging the finger toward the best place across
 * the track. Ten times a second of game time, Steer asks BestPlace, which takes the nearest row of
 * things from NextRow and compares 21 places by WorthAt, leaving out those that IsCutOff rules
 * out. Between these looks the finger keeps moving toward the last choice at a limited speed. On
 * the start screen, Browse spends the coins before play is pressed.
 */
#include "tools/playtest/greedy_bot.h"

#include <algorithm>
#include <vector>

#include "game/cubes/fractal_cube.h"
#include "game/cubes/level_end_coin.h"
#include "game/enemies/stickman_boxer_handler.h"
#include "game/gates/fire_gate.h"
#include "game/gates/stack_gates.h"
#include "game/gloves/collactable_object.h"
#include "game/gloves/upgrade_system.h"
#include "game/obstacles/obstacle.h"
#include "game/obstacles/rope_obstacle.h"
#include "game/runner/character_movement.h"
#include "game/shooting/shotter_handler.h"
#include "game/shop/buy_button_handler.h"
#include "runtime/input/input_queue.h"
#include "runtime/physics/collider.h"
#include "runtime/ui/button.h"
#include "runtime/world/screen.h"
#include "runtime/world/time.h"
#include "runtime/world/world.h"

namespace Playtest {

using namespace Runtime;

using namespace Kezmo::Ostrane;

namespace {

constexpr float kReach = 1.9f;       ///< How far from the middle it steers.
constexpr float kSteeringSpeed = 9;  ///< Units per second.
constexpr float kRowDepth = 3;  ///< Things within this distance along the track are one choice.
constexpr float kClearance = 0.5f;
constexpr double kSecondsBetweenLooks = 0.1;

/// Something ahead that is worth going for, or, with a negative worth, going around.
struct Prospect {
  Bounds bounds;
  float worth;
};

/// A point of fire rate, counted in points of range. At the full rate more is of little use.
float FireRateWorth() {
  ShotterHandler& shooter = *ShotterHandler::Instance();
  return shooter.SpawnDelay().Value() > shooter.ShortestPeriod ? 1.25f : 0.1f;
}

// The worth is in points of range, and the first kind that matches decides. Zero means that the
// thing doesn't matter, and NextRow drops it.
float WorthOf(const SceneObject& thing) {
  if (const auto gate = thing.Find<CounterGate>()) {
    constexpr int kHitsOnTheWay = 6;
    // A gate is judged by what it may show on arrival, after six more hits. At level -10 and
    // damage 2 that is -10 + 6 * 2 = 2, so it is worth taking, and a fire gate counts 2.5 while
    // the rate can still grow.
    const int level = gate->Level + kHitsOnTheWay * UpgradeSystem::Instance()->GetDamageValue();
    return static_cast<float>(level) * (gate.As<FireGate>() ? FireRateWorth() : 1);
  }
  // Every hit on an enemy pays, and being knocked back costs nothing but time.
  if (const auto enemy = thing.Find<StickmanBoxerHandler>()) return 4 + enemy->Level.Value();
  if (thing.Find<LevelEndCoin>()) return 10;
  if (thing.Find<CollactableObject>()) return 3;
  if (thing.Find<MergeGate>()) return 2;
  if (thing.Find<SubtractGate>() || thing.Find<Obstacle>()) return -10;
  if (const auto rope = thing.Find<RopeObstacle>()) return -rope->Level;
  if (const auto cube = thing.Find<FractalCube>()) {
    return cube->isLevelEndCube ? 0 : -static_cast<float>(cube->level);
  }
  return 0;
}

std::vector<Prospect> NextRow(float runnerZ) {
  std::vector<Prospect> ahead;
  for (const Ref<Collider>& collider : World::FindEvery<Collider>()) {
    if (!collider->IsEnabled()) continue;
    const Prospect prospect{collider->WorldBounds(), WorthOf(collider->GetObject())};
    // A thing counts until the runner is half a unit past its far edge, so that it doesn't turn
    // back into something it is still passing.
    if (prospect.worth != 0 && prospect.bounds.max.z + kClearance > runnerZ)
      ahead.push_back(prospect);
  }
  if (ahead.empty()) return ahead;

  const auto start = [](const Prospect& prospect) { return prospect.bounds.min.z; };
  const float nearest = start(std::ranges::min(ahead, {}, start));
  // The depth is measured from the nearest start, not from the runner. With starts at 10, 12 and
  // 14, the first two form the row and the third waits for a later look.
  std::erase_if(ahead, [&](const Prospect& later) { return start(later) > nearest + kRowDepth; });
  return ahead;
}

float WorthAt(float x, const std::vector<Prospect>& row) {
  float sum = 0;
  for (const auto& [bounds, worth] : row) {
    const float offCenter = std::abs(x - bounds.Center().x);
    // Things to avoid are widened by the clearance on both sides. An obstacle 1 wide counts up to
    // 1 from its center, while a gate 2 wide counts only inside its own edges.
    const float halfWidth = bounds.Size().x / 2 + (worth < 0 ? kClearance : 0);
    // The small deduction draws the runner to the middle of good things: a gate of worth 5 gives
    // 4.95 at half a unit off center. Overlapping things add up.
    if (offCenter < halfWidth) sum += worth - 0.1f * offCenter;
  }
  return sum;
}

/// Whether going over to `x` leads through something that is too close to get around.
bool IsCutOff(float x, Vector3 runner, const std::vector<Prospect>& row) {
  return std::ranges::any_of(row, [&](const Prospect& thing) {
    const Vector3 center = thing.bounds.Center();
    // The product is negative only when the center lies strictly between the two places. For a
    // runner at -1, a target at 1 and a center at 0 it is 1 * -1.
    const bool isBetween = (center.x - runner.x) * (center.x - x) < 0;
    return thing.worth < 0 && isBetween && thing.bounds.min.z < runner.z + kRowDepth;
  });
}

float BestPlace(Vector3 runner) {
  const std::vector<Prospect> row = NextRow(runner.z);
  // The slight cost of moving settles near ties in favor of the closer place. With an empty row it
  // keeps the runner where it is.
  const auto merit = [&](float x) { return WorthAt(x, row) - 0.01f * std::abs(x - runner.x); };
  float best = runner.x;
  // From -1.9 to 1.9 in steps of 0.19.
  for (int tenth = -10; tenth <= 10; ++tenth) {
    const float x = kReach * static_cast<float>(tenth) / 10;
    if (merit(x) > merit(best) && !IsCutOff(x, runner, row)) best = x;
  }
  return best;
}

}  // namespace

bool GreedyBot::Browse() {
  // The later track is the damage, which wins the most coins.
  auto offers = World::FindEvery<BuyButtonHandler>();
  // Highest index first. The search below stops at the first tap that works, so each call buys one
  // thing at most, and false means that nothing can be bought.
  std::ranges::sort(offers, std::greater(), [](const auto& offer) { return offer->Index; });
  return std::ranges::any_of(offers, [](const auto& offer) { return Tap(*offer->GetButton()); });
}

void GreedyBot::Steer() {
  const CharacterMovement& runner = *CharacterMovement::Instance();
  const Vector3 place = runner.GetTransform().Position();
  // The first frame of a run only puts the finger down in the middle of the screen. Moves are
  // relative to that point from then on.
  if (!drag) {
    drag = {Screen::Current().size / 2.0f, place.x, place.x, Time::Now() + kSecondsBetweenLooks};
    return InputQueue::Press(kFinger, drag->position);
  }

  if (Time::Now() >= drag->nextLook) {
    // Uses the place that the drag has asked for, which the runner itself may not have reached
    // yet. The height plays no part in the choice.
    drag->wantedX = BestPlace({drag->runnerX, 0, place.z});
    drag->nextLook = Time::Now() + kSecondsBetweenLooks;
  }
  // At 60 frames per second this allows 0.15 units per frame.
  const float limit = kSteeringSpeed * Time::Delta();
  const float shift = std::clamp(drag->wantedX - drag->runnerX, -limit, limit);
  drag->runnerX += shift;
  // Turns track units into finger travel, so a larger strafe speed needs a shorter drag for the
  // same shift.
  drag->position.x += shift / (runner.StrafeSpeed * Time::kPhysicsStep);
  InputQueue::Move(kFinger, drag->position);
}

void GreedyBot::LetGo() {
  if (drag) InputQueue::Release(kFinger, drag->position);
  // Without this the next run would go on moving a finger that is no longer down.
  drag.reset();
}

}  // namespace Playtest
