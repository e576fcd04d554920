/*
 * Derives a geometry's normals and bounds from its vertices and triangles, overwriting what was
 * stored.
 */
#include "runtime/graphics/frame/geometry.h"

namespace Runtime {

void Geometry::SmoothNormals() {
  normals.assign(vertices.size(), Vector3());
  for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
    const int a = triangles[first], b = triangles[first + 1], c = triangles[first + 2];
    // Left at its full length, twice the triangle's area, so that large triangles weigh more in
    // the sum.
    const Vector3 normal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    for (const int corner : {a, b, c}) normals[corner] += normal;
  }
  for (Vector3& normal : normals) {
    // A vertex without triangles, or whose normals cancel out, has no direction to normalize.
    normal = SquaredLength(normal) > 0 ? glm::normalize(normal) : kUp;
  }
}

void Geometry::MeasureBounds() {
  bounds = vertices.empty() ? Bounds() : Bounds{vertices[0], vertices[0]};
  for (const Vector3& vertex : vertices) bounds.Include(vertex);
}

}  // namespace Runtime
