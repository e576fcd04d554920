#pragma once

#include <vector>

#include "runtime/flow/script.h"

namespace Runtime {
class Body;
class ParticleEmitter;
}  // namespace Runtime

namespace Kezmo::APP_NAME {

/// A rope of simulated segments that can be blown apart.
class Rope : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<Rope>& type);

  void Detach();

  bool isDetached = false;

 private:
  Runtime::Ref<Runtime::ParticleEmitter> snapFX;  ///< No effect.
  std::vector<Runtime::Ref<Runtime::Body>> lineBodies;
  Runtime::Ref<Runtime::Transform> ropeTransform;  ///< What is seen of it.
  Runtime::Ref<Runtime::Collider> mCollider;
  Runtime::Ref<Runtime::SceneObject> midPoint;  ///< The centre of the burst.
};

}  // namespace Kezmo::APP_NAME
