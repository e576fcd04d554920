#pragma once

#include "game/kez_movement_direction.h"
#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// Tips its object so that its z axis points up, and spins it about that axis.
class CoinEffect : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<CoinEffect>& type);

  /// The choices for `DirectionValue`.
  static auto LoadMovementDirections() { return Data::Model::LoadFlightDirections(); }

  void OnFrame() override;

  float Speed = 0;                                                 ///< Degrees per second.
  Runtime::Ref<Data::Model::KezMovementDirection> DirectionValue;  ///< No effect.

 private:
  float spin = 0;  ///< Degrees. At this tilt it can't be read back from the rotation.
};

}  // namespace Kezmo::Ostrane
