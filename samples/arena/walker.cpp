/*
 * Keeps a character wandering for as long as its routine runs: the controller names a target,
 * StepTowards takes one step a frame until that is near enough, the figure rests, and the round
 * begins again. Target and path are looked up anew each frame, so no route is kept between steps.
 */
#include "samples/arena/walker.h"

#include "runtime/navigation/navigation.h"
#include "runtime/world/time.h"

namespace Samples {

using namespace Runtime;

void Walker::Describe(TypeBuilder<Walker>& type) {
  type.Field("controller", &Walker::controller);
  type.Field("figure", &Walker::figure);
  type.Field("speed", &Walker::speed);
  type.Field("stoppingDistance", &Walker::stoppingDistance);
  type.Field("restSeconds", &Walker::restSeconds);
}

Routine Walker::Roam() {
  controller->Initialize(GetTransform());
  figure->Initialize();
  while (true) {
    controller->GoToNext();
    do {
      co_await Wait::NextFrame();
      StepTowards(controller->TargetPosition());
    } while (!controller->IsReachedToTargetPosition(stoppingDistance));
    figure->StopMovement();
    co_await Wait::Seconds(restSeconds);
  }
}

void Walker::StepTowards(Vector3 goal) {
  constexpr float kFarthestGoal = 20;  // A detour may aim well outside the arena.
  constexpr float kTurnSharpness = 8;
  Transform& transform = GetTransform();
  const Vector3 here = transform.Position();
  const std::optional<NavigationHit> end = Navigation::NearestPoint(goal, kFarthestGoal);
  const NavigationPath path = Navigation::FindPath(here, end ? end->position : goal);

  const float stride = speed * Time::Delta();
  for (const Vector3& corner : path.corners) {
    const Vector3 way(corner.x - here.x, 0, corner.z - here.z);
    // Passes over corners within this frame's stride, which a step would overshoot, and keeps a
    // zero-length way from Normalized. At a speed of 2.5 and a frame of 0.02 s the stride is 0.05.
    if (glm::length(way) <= stride) continue;
    transform.MoveBy(Normalized(way) * stride);
    transform.SetRotation(
        glm::slerp(transform.Rotation(), LookingAlong(way), kTurnSharpness * Time::Delta()));
    return figure->Move(1);
  }
  figure->StopMovement();
}

}  // namespace Samples
