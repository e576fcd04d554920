#pragma once

#include "runtime/graphics/frame/lighting.h"
#include "runtime/graphics/frame/view.h"

namespace Runtime {

/// The part of the world that the sun's square of depths covers in one frame.
struct ShadowMap {
  static constexpr int kSize = 768;  ///< In texels.

  /// Covers what `view` sees up to the shadow distance. It moves in whole texels and keeps its size
  /// however the view moves or turns, so that the edges of shadows stand still.
  static ShadowMap Covering(const View& view, const Sunlight& sun);

  Matrix worldToClip;
  float texelSize = 0;  ///< In the world.
};

}  // namespace Runtime
