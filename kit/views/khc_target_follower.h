#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::HyperCasual::UserInterface {

/// Keeps its UI object over a place in the world, as the main camera sees it.
class KhcTargetFollower : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcTargetFollower>& type);

  void OnFrame() override;

 private:
  Runtime::Vector3 offset;  ///< From the target, in world units.
  Runtime::Ref<Runtime::Transform> target;
};

}  // namespace Kezmo::HyperCasual::UserInterface
