#pragma once

#include "game/kez_movement_direction.h"
#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// A muzzle of the runner.
class ShootPoint : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<ShootPoint>& type) {
    type.Field("DirectionValue", &ShootPoint::DirectionValue);
  }

  /// The choices for `DirectionValue`.
  static auto LoadMovementDirections() { return Data::Model::LoadMuzzleDirections(); }

  /// Scales its shots: (-1, 1, 1) turns a right glove into a left one.
  Runtime::Ref<Data::Model::KezMovementDirection> DirectionValue;
};

}  // namespace Kezmo::Ostrane
