/*
 * Hands the colliders to the solver as solids, steps the bodies, then has trigger entries
 * reported. The frame loop drives it through callbacks that hold `this`, so the object must stay
 * where it is. Colliders are handed over before the bodies move, since Prepare uses up the parts
 * that were added.
 */
#include "runtime/physics/simulation.h"

#include <utility>

#include "runtime/physics/body.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/world/frame_loop.h"
#include "runtime/world/time.h"

namespace Runtime {

Simulation::Simulation() {
  FrameLoop::AddStep(FramePhase::Simulation, [this] { Step(); });
  // Once for the components that follow a body, and again for what they have written.
  FrameLoop::AddStep(FramePhase::Frame, [this] { Interpolate(); });
  FrameLoop::AddStep(FramePhase::AfterFrame, [this] { Interpolate(); });
}

void Simulation::Remove(Collider& collider) {
  contacts.Forget(collider);
  colliders.Remove(collider);
}

// The solid refers to `dynamics`, so it must be gone before this object is.
void Simulation::Add(Body& body) {
  body.solid = std::make_unique<Solid>(dynamics);
  bodies.push_back(&body);
}

void Simulation::Remove(Body& body) {
  body.solid.reset();
  std::erase(bodies, &body);
}

void Simulation::Step() {
  // Without a body nothing is handed over, and hasChangedSinceStep stays set for the first step
  // that has one.
  if (!bodies.empty()) {
    colliders.Refresh();
    for (const auto& entry : colliders.All()) HandOver(*entry);
    MoveBodies();
  }
  contacts.Update(colliders);
}

// A body's parts are added anew at each step, for Prepare takes those added since its last call. A
// fixed solid is prepared again only after a change, with BodyMotion's default mass of 0.
void Simulation::HandOver(ColliderEntry& entry) {
  const bool hasChanged = std::exchange(entry.hasChangedSinceStep, false);
  const bool isSolid = !entry.collider->isTrigger && entry.placed.shape;
  if (!isSolid || entry.body) {
    entry.fixedSolid.reset();
    if (isSolid) entry.body->solid->AddPart(entry.placed);
  } else if (hasChanged || !entry.fixedSolid) {
    if (!entry.fixedSolid) entry.fixedSolid = std::make_unique<Solid>(dynamics);
    entry.fixedSolid->AddPart(entry.placed);
    entry.fixedSolid->Prepare({entry.placed.pose});
  }
}

void Simulation::MoveBodies() {
  stepped.clear();
  for (Body* body : bodies) {
    const BodyMotion motion = body->BeginStep();
    // A body at x = 2,000,000 is beyond kLargestValue: it sits out this step and gets no EndStep.
    if (IsInRange(motion.pose.position) && IsInRange(motion.pose.rotation)) {
      body->solid->Prepare(motion);
      stepped.push_back(body);
    } else {
      body->solid->Withdraw();
    }
  }
  dynamics.Step(Time::kPhysicsStep);
  for (Body* body : stepped) body->EndStep(body->solid->Before(), body->solid->After());
}

void Simulation::Interpolate() {
  const float progress = Time::PhysicsProgress();
  for (Body* body : bodies) body->Interpolate(progress);
}

}  // namespace Runtime
