#pragma once

#include <functional>
#include <vector>

#include "runtime/graphics/frame/draw_list.h"

namespace Runtime {

/// Turns the world into a DrawList at the end of each frame that the run's Display wants.
class Drawing {
 public:
  using Overlay = std::function<void(std::vector<Patch>&)>;

  Drawing();

  /// `overlay` appends its screen patches to every frame that is drawn from now on.
  static void AddOverlay(Overlay overlay);

  /// The picture of this moment. Without a camera it holds only the sky and the overlays.
  static DrawList Gather();

 private:
  std::vector<Overlay> overlays;
};

}  // namespace Runtime
