#pragma once

#include <cstdint>
#include <vector>

namespace Runtime {

/// Pixels in memory: red, green, blue and alpha bytes, not premultiplied, the bottom row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  /// Whoever changes a bitmap that is being drawn raises this, so that it is uploaded again.
  int revision = 0;
};

}  // namespace Runtime
