/*
 * Joins the inverse of the camera's pose to a left-handed perspective.
 */
#include "runtime/graphics/frame/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Runtime {

Matrix View::WorldToClip() const {
  // The spread holds at depth 1, so 1 becomes 0.3 at a near plane of 0.3.
  const Vector2 edge = spread * nearPlane;
  return glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, nearPlane, farPlane) *
         glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

}  // namespace Runtime
