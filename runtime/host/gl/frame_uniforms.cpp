/*
 * Packs a DrawList into the values that shaders read for a frame. The initializers convert the
 * view, sun, sky, fog and shadow map; the constructor's body then fills in the lamps.
 */
#include "runtime/host/gl/frame_uniforms.h"

#include <algorithm>
#include <cmath>

namespace Runtime {
namespace {

// Gives a factor and an offset that turn a pixel row into a share of the sky's gradient, 0 at the
// horizon. For a level view with a spread of 1, a gradient of 90 degrees and 100 rows, they are
// 0.01 and -0.5: row 50 gives 0 and row 100 gives 0.5.
Vector2 RowToElevation(const DrawList& list, int heightInPixels) {
  // Kept short of straight up and down, where the horizon is endlessly far off the screen.
  const float pitch = std::asin(std::clamp(list.view.Forward().y, -0.99f, 0.99f));
  const float horizon = -std::tan(pitch) / list.view.spread.y;
  const float perHalfScreen = std::atan(list.view.spread.y) / glm::radians(list.sky.gradientAngle);
  return Vector2(2.0f / heightInPixels, -1 - horizon) * perHalfScreen;
}

}  // namespace

FrameUniforms::FrameUniforms(const DrawList& list, int heightInPixels)
    : worldToClip(list.view.WorldToClip()),
      worldToShadow(list.shadowMap.worldToClip),
      eye(list.view.position, 1),
      toSun(-list.sun.direction, 0),
      sunColor(list.sun.color.ToVector() * list.sun.intensity),
      skyLight(list.sky.skyLight.ToVector()),
      groundLight(list.sky.groundLight.ToVector()),
      skyTop(list.sky.top.ToVector()),
      skyHorizon(list.sky.horizon.ToVector()),
      skyBottom(list.sky.bottom.ToVector()),
      rowToElevation(RowToElevation(list, heightInPixels)),
      depthToFog(Vector2(1, -list.sky.fogStart) / (list.sky.fogEnd - list.sky.fogStart)),
      screenSize(list.screenSize),
      shadowStrength(list.sun.shadowStrength),
      shadowTexel(list.shadowMap.texelSize) {
  static_assert(Lamp::kMost == 4, "The Frame block has room for four");
  for (std::size_t index = 0; index < list.lamps.size(); ++index) {
    const Lamp& lamp = list.lamps[index];
    lampPlaces.at(index) = {lamp.position, 1 / lamp.range};
    // Many lamps in one keep their hue, and don't bleach what they shine on.
    const float brightest = std::max({lamp.light.r, lamp.light.g, lamp.light.b, 1.0f});
    // Light of (4, 2, 0) becomes (1, 0.5, 0), while light with no channel above 1 stays as it is.
    lampLights.at(index) = {lamp.light / brightest, 0};
  }
}

}  // namespace Runtime
