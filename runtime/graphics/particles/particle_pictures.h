#pragma once

#include <memory>

#include "runtime/graphics/frame/bitmap.h"

namespace Runtime {

/// The white pictures that particles can have without a material.
enum class ParticlePicture { Glow, Puff, Disc, Ring, Sparkle, Square };

/// Painted once in a run. Null for Square, which is plain white.
std::shared_ptr<const Bitmap> BitmapOf(ParticlePicture picture);

}  // namespace Runtime
