#pragma once

#include "runtime/base/math.h"
#include "runtime/base/run.h"

namespace Runtime {

/// The screen as the run sees it. The host keeps the size up to date and honours the wishes.
struct Screen {
  static Screen& Current() { return Run::Get<Screen>(); }

  Vector2 size{540, 960};  ///< In points, never less than one by one. The origin is bottom left.
  float pixelsPerPoint = 1;

  int targetFrameRate = 0;  ///< 0 for no limit of its own.
  bool verticalSync = true;
};

}  // namespace Runtime
