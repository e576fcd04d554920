#pragma once

#include <vector>

#include "runtime/physics/collider_index.h"
#include "runtime/physics/internal/dynamics.h"
#include "runtime/physics/trigger_contacts.h"

namespace Runtime {

/// The run's physics: every running collider and body, and the step that moves them.
class Simulation {
 public:
  Simulation();

  void Add(Collider& collider) { colliders.Add(collider); }
  void Remove(Collider& collider);
  void Add(Body& body);
  void Remove(Body& body);

  ColliderIndex& Colliders() { return colliders; }

 private:
  void Step();
  void HandOver(ColliderEntry& entry);
  void MoveBodies();
  void Interpolate();

  Dynamics dynamics;
  ColliderIndex colliders;
  TriggerContacts contacts;
  std::vector<Body*> bodies;
  std::vector<Body*> stepped;
};

}  // namespace Runtime
