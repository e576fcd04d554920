#pragma once

#include "runtime/physics/collider.h"
#include "runtime/world/scene_object.h"

namespace Kezmo::Ostrane {

/// Whether that is the runner's collider.
inline bool IsPlayer(const Runtime::Collider& other) { return other.GetObject().HasTag("Player"); }

/// The two kinds of thing that the runner itself reacts to.
inline bool IsGate(const Runtime::Collider& other) { return other.GetObject().HasTag("Gate"); }
inline bool IsObstacle(const Runtime::Collider& other) {
  return other.GetObject().HasTag("Obstacle");
}

}  // namespace Kezmo::Ostrane
