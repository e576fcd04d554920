#pragma once

#include <vector>

#include "runtime/graphics/frame/patch.h"
#include "runtime/ui/ui_frame.h"
#include "runtime/world/component.h"

namespace Runtime {

/// Anything that is seen or touched in its object's rectangle on a canvas.
class UiElement : public Component {
 public:
  /// Changes how its object and the descendants are drawn, but not where they are hit.
  virtual void Restyle(UiFrame& /*frame*/) const {}
  /// Appends its patches in the coordinates of `rect`.
  virtual void Draw(Rect /*rect*/, std::vector<Patch>& /*patches*/) const {}
  /// Whether it keeps the pointer from what lies behind it.
  virtual bool StopsPointer() const = 0;

 protected:
  UiElement() = default;
};

}  // namespace Runtime
