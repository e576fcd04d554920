/*
 * Draws a text as patches in its object's plane. Nothing is kept between calls: WorldBounds and
 * Gather each typeset anew through PatchesAt, with the matrix that suits them.
 */
#include "runtime/graphics/text/world_text.h"

#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/world/transform.h"

namespace Runtime {

void WorldText::Describe(TypeBuilder<WorldText>& type) {
  type.Base<Renderer>();
  DescribeLettering(type);
  type.Field("box", &WorldText::box);
  type.Field("renderQueue", &WorldText::renderQueue);
}

Bounds WorldText::WorldBounds() const {
  Bounds bounds{GetTransform().Position(), GetTransform().Position()};
  for (const Patch& patch : PatchesAt(GetTransform().WorldMatrix())) {
    for (const Vector3& corner : patch.corners) bounds.Include(corner);
  }
  return bounds;
}

void WorldText::Gather(DrawListBuilder& frame) {
  if (Alpha() <= 0) return;
  Matrix toWorld = GetTransform().DrawnMatrix();
  const Vector3 back = glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1]));
  // The cross product turns over with a mirrored scale as it does when the eye changes sides, so
  // one test covers both. The box is centered on the object, so flipping x leaves it in place.
  if (glm::dot(back, Vector3(toWorld[3]) - frame.GetView().position) < 0) toWorld[0] *= -1;
  frame.AddPatches(PatchesAt(toWorld), renderQueue);
}

std::vector<Patch> WorldText::PatchesAt(const Matrix& toWorld) const {
  std::vector<Patch> patches;
  Typeset({-box.x / 2, -box.y / 2, box.x, box.y}, patches);
  for (Patch& patch : patches) {
    for (Vector3& corner : patch.corners) corner = toWorld * Vector4(corner, 1);
  }
  return patches;
}

}  // namespace Runtime
