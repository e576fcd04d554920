#pragma once

#include "runtime/flow/script.h"
#include "runtime/flow/spring.h"

namespace Kezmo {

/// Makes its object glide after a target, at an offset in world space.
class KezTargetPositionFollower : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezTargetPositionFollower>& type);

  void OnAfterFrame() override;

  /// Looks down from high above.
  void ResetCamera();
  /// Looks from a lower angle, and steps further back with each call.
  void SetCamera();

  Runtime::Vector3 Offset;
  Runtime::Ref<Runtime::Transform> Target;

 private:
  Runtime::Spring spring;
};

}  // namespace Kezmo
