#pragma once

#include <memory>

#include "runtime/base/color.h"
#include "runtime/graphics/frame/bitmap.h"

namespace Runtime {

/// The numbers are the values of a material's "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
  Zero = 0,
  One = 1,
  DestinationColor = 2,
  SourceAlpha = 5,
  OneMinusSourceAlpha = 10,
};

/// How far a surface has burnt.
struct Burn {
  bool operator==(const Burn&) const = default;

  float amount = 0;  ///< 0 is whole; on the way to 1 it chars, and then most of it is eaten away.
  int pattern = 0;   ///< Each small number puts the holes elsewhere.
};

/// All that a display needs of a material but its colour, which travels with each instance. Equal
/// surfaces are drawn together.
struct Surface {
  bool IsBlended() const { return source != BlendFactor::One || destination != BlendFactor::Zero; }
  bool IsBurnt() const { return burn.amount > 0; }
  bool operator==(const Surface&) const = default;

  bool lit = true;
  float gloss = 0;  ///< 0 is matt, 1 has a small, bright highlight.
  float rim = 0;    ///< How much light its edges catch.
  float metal = 0;  ///< How much it mirrors a bright sky and a dark ground, in its own colour.
  Color emission = Colors::kBlack;
  std::shared_ptr<const Bitmap> bitmap;
  Vector2 tiling{1};
  std::shared_ptr<const Bitmap> bumpMap;  ///< White is lit as if it stood 0.1 units above black.
  Vector2 bumpTiling{1};
  Burn burn;

  bool receivesShadows = true;
  bool fog = true;
  bool twoSided = false;

  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::Zero;
  bool premultipliesAlpha = false;
  bool writesDepth = true;
};

}  // namespace Runtime
