/*
 * Counts the draw calls and triangles of a finished frame from its lists, shadow casters included.
 */
#include "runtime/graphics/frame/draw_list.h"

namespace Runtime {
namespace {

std::size_t TrianglesOf(const MeshDraw& draw) {
  // Three indices make a triangle: 36 indices drawn in 10 instances count as 120.
  return draw.geometry->triangles.size() / 3 * draw.instances.size();
}

std::size_t TrianglesOf(const PatchDraw& draw) { return draw.patches.size() * 2; }

}  // namespace

int DrawList::DrawCallCount() const {
  // The 1 is added even when every list is empty.
  return static_cast<int>(shadowCasters.size() + opaque.size() + 1 + transparent.size() +
                          overlay.size());
}

int DrawList::TriangleCount() const {
  std::size_t count = 0;
  const auto add = [&](const auto& draw) { count += TrianglesOf(draw); };
  for (const MeshDraw& draw : shadowCasters) add(draw);
  for (const MeshDraw& draw : opaque) add(draw);
  // A transparent draw holds one of several types, and visit picks the matching TrianglesOf.
  for (const auto& draw : transparent) std::visit(add, draw);
  for (const PatchDraw& draw : overlay) add(draw);
  return static_cast<int>(count);
}

}  // namespace Runtime
