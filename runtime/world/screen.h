#pragma once

#include "runtime/base/math.h"
#include "runtime/base/run.h"

namespace Runtime {

/// The screen as the run sees it. The host keeps the size up to date and honours the wishes.
struct Screen {
  /// The screen that the game is designed for.
  static constexpr Vector2 kReferenceSize{540, 960};

  static Screen& Current() { return Run::Get<Screen>(); }

  /// How much the reference screen can be enlarged and still fit in this one.
  float ReferenceScale() const {
    return glm::min(size.x / kReferenceSize.x, size.y / kReferenceSize.y);
  }

  Vector2 size =
      kReferenceSize;  ///< In points, never less than one by one. The origin is bottom left.
  float pixelsPerPoint = 1;

  int targetFrameRate = 0;  ///< 0 for no limit of its own.
  bool verticalSync = true;
};

}  // namespace Runtime
