/*
 * Scans the vertices of a mesh once for the farthest along an axis; the top and right queries use
 * that scan, and the bottom and left ones mirror their results.
 */
#include "framework/core/extensions/kez_mesh_ext.h"

#include <limits>

#include "runtime/graphics/meshes/mesh.h"

namespace Kezmo::Extensions::KezMeshExt {

using namespace Runtime;

namespace {

Vector3 FarthestAlong(const Mesh& mesh, int axis) {
  Vector3 farthest;
  // Any finite coordinate beats this start, even when all of them are negative.
  farthest[axis] = -std::numeric_limits<float>::infinity();
  for (const Vector3& vertex : mesh.Vertices()) {
    if (vertex[axis] > farthest[axis]) farthest = vertex;
  }
  return farthest;
}

}  // namespace

Vector3 GetTopVertex(Ref<Mesh> src) { return FarthestAlong(*src, 1); }
Vector3 GetRightVertex(Ref<Mesh> src) { return FarthestAlong(*src, 0); }
Vector3 GetBottomVertex(Ref<Mesh> src) { return GetTopVertex(src) * Vector3(1, -1, 1); }
Vector3 GetLeftVertex(Ref<Mesh> src) { return GetRightVertex(src) * Vector3(-1, 1, 1); }

}  // namespace Kezmo::Extensions::KezMeshExt
