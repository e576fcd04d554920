#pragma once

#include "runtime/flow/script.h"
#include "runtime/graphics/renderers/line_renderer.h"

namespace Kezmo::HyperCasual::Drawing {

/// Stretches the line renderer of its object from one transform to another, while that one exists.
class KhcLineRendererSetter : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLineRendererSetter>& type);

  void SetTarget(Runtime::Ref<Runtime::Transform> target);

  void OnFirstFrame() override { Points().resize(2); }
  void OnFrame() override;

 private:
  /// Those of the line renderer, which is added when absent.
  std::vector<Runtime::Vector3>& Points();

  Runtime::Ref<Runtime::Transform> startPoint;
  Runtime::Ref<Runtime::Transform> targetPoint;
  bool isTargetNulled = false;
  Runtime::Ref<Runtime::LineRenderer> line;
};

}  // namespace Kezmo::HyperCasual::Drawing
