#include "runtime/graphics/frame/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Runtime {

ShadowMap ShadowMap::Covering(const View& view, const Sunlight& sun) {
  // The far corners of the view are mostly sky, so a ball around its middle line is enough.
  const float radius = sun.shadowDistance * 0.55f;
  const float texelSize = 2 * radius / kSize;
  // With columns that run along z, the long shadows of a track have no steps in them.
  const Quaternion toSun = glm::conjugate(LookingAlong(sun.direction, kForward));
  const Vector3 middle = view.position + view.Forward() * (sun.shadowDistance / 2);
  const Vector3 center = glm::round(toSun * middle / texelSize) * texelSize;

  // What stands between the ball and the sun casts into it too.
  const Matrix box =
      glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                      center.z - 2 * radius, center.z + 1.5f * radius);
  return {box * glm::mat4_cast(toSun), texelSize};
}

}  // namespace Runtime
