/*
 * Runs the hunt as a cycle: a guide leads from the player to the star, reaching it triggers
 * Collect, and that moves the star and lays out a new guide. The star is the object that holds
 * this script, so its transform is both the goal and what gets moved.
 */
#include "samples/arena/star_hunt.h"

#include "framework/ai/kez_ai_target_point.h"
#include "framework/ai/kez_nav_mesh_ext.h"
#include "framework/engine/drawing/kez_point_path_drawer.h"
#include "runtime/base/log.h"
#include "runtime/base/random.h"
#include "runtime/world/world.h"

namespace Samples {

using namespace Runtime;
using Kezmo::AI::Extensions::KezNavMeshExt::FindSoClosestSamplePoints;

void StarHunt::Describe(TypeBuilder<StarHunt>& type) {
  type.Field("player", &StarHunt::player);
  type.Field("confetti", &StarHunt::confetti);
  type.Field("score", &StarHunt::score);
}

void StarHunt::OnFirstFrame() {
  ShowTheWay();
  Log::Info("The hunt is on");
}

void StarHunt::ShowTheWay() {
  const auto guide =
      Kezmo::KezPointPathDrawer::Create(player->GetTransform(), GetTransform().Position());
  guide->OnReachTarget().Subscribe(this, [this] { Collect(); });
}

void StarHunt::Collect() {
  score->SetText(std::to_string(++collected));
  Log::Info("Collected star {}", collected);
  player->PlayJoyfulJumpAnimation();
  // Placed before MoveOn, while the star is still where it was collected.
  confetti->GetTransform().SetPosition(GetTransform().Position());
  confetti->Play();
  MoveOn();
  // Needs the star's new position, so it follows MoveOn.
  ShowTheWay();
}

void StarHunt::MoveOn() {
  const auto points = World::FindEvery<Kezmo::AI::KezAITargetPoint>();
  const int count = static_cast<int>(points.size());
  // Passes over at least the first half: with 9 points, count / 2 is 4. If the drop uses up the
  // range, the star stays where it is.
  auto further = FindSoClosestSamplePoints(points, GetTransform().Position()) |
                 std::views::drop(Random::Range(count / 2, count));
  if (const auto first = further.begin(); first != further.end()) {
    GetTransform().SetPosition(first->second.position);
  }
}

}  // namespace Samples
