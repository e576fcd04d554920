#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Systems::FireSystem::Extinguish {

/// Cools whatever its object's +z points at, in every physics step.
class KezRaycastFireExtinguish : public Runtime::Script {
 public:
  void OnPhysicsStep() override;
};

}  // namespace Kezmo::Systems::FireSystem::Extinguish
