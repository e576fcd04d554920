#pragma once

#include <vector>

#include "runtime/graphics/frame/geometry.h"

namespace Runtime {

class DrawListBuilder;

/// Shapes in the world for a developer's eyes, to be drawn from OnDrawDebug and
/// OnDrawDebugSelected. They last for one frame; outside those hooks they draw nothing.
class DebugShapes {
 public:
  /// While on, each drawn frame calls both hooks of every component on an active object.
  static void SetEnabled(bool enabled);

  static void Line(Vector3 from, Vector3 to, Color color);
  static void Sphere(Vector3 center, float radius, Color color);
  static void WireSphere(Vector3 center, float radius, Color color);
  static void Box(Vector3 center, Vector3 size, Color color);
  static void WireBox(Vector3 center, Vector3 size, Color color);
  /// Any triangles with normals, moved by `matrix`.
  static void Solid(const Geometry& solid, const Matrix& matrix, Color color);

  /// Calls the hooks, if they are on, and adds what they draw to the frame.
  static void Gather(DrawListBuilder& frame);

 private:
  bool isEnabled = false;
  DrawListBuilder* frame = nullptr;  ///< Only while the hooks run.
  Geometry shapes;
};

}  // namespace Runtime
