#pragma once

#include "runtime/flow/script.h"

namespace Kezmo {

/// Turns its object by the same angle in every frame, however long that is.
class KezContinuousRotater : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezContinuousRotater>& type);

  void OnFrame() override;

  float Angle = 5;                            ///< Degrees per frame.
  Runtime::Vector3 Axis = Runtime::kForward;  ///< In the object's own space.
};

}  // namespace Kezmo
