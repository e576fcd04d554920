#pragma once

#include <vector>

#include "runtime/flow/script.h"
#include "runtime/ui/button.h"

namespace Samples {

/// Lets a handful of toys fall from around its object: at the start, and at each click of a button.
class ToyDropper : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<ToyDropper>& type);

  void OnFirstFrame() override;

 private:
  void Drop();

  Runtime::Ref<Runtime::Button> button;
  std::vector<Runtime::Ref<Runtime::SceneObject>> toys;  ///< Templates, taken in turn.
  std::vector<Runtime::Color> colors;                    ///< One toy falls in each.
  Runtime::Vector3 spread{1};  ///< How far from its object they may start, along each axis.
  float lifetime = 12;         ///< In seconds.
};

}  // namespace Samples
