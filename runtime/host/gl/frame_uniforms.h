#pragma once

#include <array>

#include "runtime/graphics/frame/draw_list.h"

namespace Runtime {

/// The shaders' Frame block, member for member.
struct FrameUniforms {
  FrameUniforms(const DrawList& list, int heightInPixels);

  Matrix worldToClip;
  Matrix worldToShadow;
  Vector4 eye;
  Vector4 toSun;
  Vector4 sunColor;
  Vector4 skyLight;
  Vector4 groundLight;
  Vector4 skyTop;
  Vector4 skyHorizon;
  Vector4 skyBottom;
  std::array<Vector4, Lamp::kMost> lampPlaces;  ///< A position, and 1 over the range.
  std::array<Vector4, Lamp::kMost> lampLights;
  Vector2 rowToElevation;  ///< Factor and offset; the result is 1 at `top` and -1 at `bottom`.
  Vector2 depthToFog;      ///< Factor and offset.
  Vector2 screenSize;
  float shadowStrength;
  float shadowTexel;  ///< In the world.
};

}  // namespace Runtime
