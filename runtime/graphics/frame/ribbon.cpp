/*
 * Appends one quadrangle to a geometry, turned about its own line towards the view's position.
 */
#include "runtime/graphics/frame/ribbon.h"

namespace Runtime {

void AddRibbon(Geometry& geometry, const View& view, Vector3 from, Vector3 to, Vector2 widths,
               Color color) {
  const Vector3 along = Normalized(to - from);
  const Vector3 side = Normalized(glm::cross(along, view.position - from));
  const Vector2 half = widths / 2.0f;

  // Taken before the vertices go in, so that the new indices start at the first new vertex.
  const int first = static_cast<int>(geometry.vertices.size());
  for (const int corner : {0, 1, 2, 0, 2, 3}) geometry.triangles.push_back(first + corner);
  geometry.vertices.insert(geometry.vertices.end(), {from - side * half.x, from + side * half.x,
                                                     to + side * half.y, to - side * half.y});
  // The geometry must be empty or have uvs, normals and colours for every earlier vertex, or these
  // lists fall out of step.
  geometry.uvs.insert(geometry.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  geometry.normals.insert(geometry.normals.end(), 4, glm::cross(side, along));
  geometry.colors.insert(geometry.colors.end(), 4, color);
}

}  // namespace Runtime
