#pragma once

#include <vector>

#include "runtime/base/color.h"
#include "runtime/base/math.h"

namespace Runtime {

/// Triangles in memory. Normals, uvs and colours are each absent or one per vertex.
struct Geometry {
  /// Gives each vertex the mean normal of the triangles that use it.
  void SmoothNormals();
  void MeasureBounds();

  std::vector<Vector3> vertices;
  std::vector<int> triangles;  ///< Three vertex indices each, clockwise as seen from outside.
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  Bounds bounds;
};

}  // namespace Runtime
