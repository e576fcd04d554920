/*
 * Rewrites both ends of a line on every frame while the target exists. When the target is gone the
 * points are cleared once, and isTargetNulled prevents repeats until SetTarget resets it.
 */
#include "kit/views/khc_line_renderer_setter.h"

namespace Kezmo::HyperCasual::Drawing {

using namespace Runtime;

void KhcLineRendererSetter::Describe(TypeBuilder<KhcLineRendererSetter>& type) {
  type.Field("startPoint", &KhcLineRendererSetter::startPoint);
  type.Field("targetPoint", &KhcLineRendererSetter::targetPoint);
}

void KhcLineRendererSetter::SetTarget(Ref<Transform> target) {
  Points().resize(2);
  targetPoint = target;
  isTargetNulled = false;
}

void KhcLineRendererSetter::OnFrame() {
  if (targetPoint) {
    Points() = {startPoint->Position(), targetPoint->Position()};
  } else if (!isTargetNulled) {
    Points().clear();
    isTargetNulled = true;
  }
}

std::vector<Vector3>& KhcLineRendererSetter::Points() {
  // The renderer is kept in line, so later calls reuse it.
  if (!FindOnce(line)) line = GetObject().Add<LineRenderer>();
  return line->points;
}

}  // namespace Kezmo::HyperCasual::Drawing
