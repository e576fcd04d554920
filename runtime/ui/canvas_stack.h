#pragma once

#include <vector>

#include "runtime/graphics/frame/patch.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/pointer_router.h"

namespace Runtime {

/// The run's enabled canvases. It draws them, and finds what lies under a point.
class CanvasStack {
 public:
  CanvasStack();
  static CanvasStack& Current() { return Run::Get<CanvasStack>(); }

  void Add(Canvas& canvas) { canvases.emplace_back(canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases, Ref(canvas)); }

  void Draw(std::vector<Patch>& patches) const;
  /// The topmost object that stops the pointer there. False when there is none.
  Ref<SceneObject> ObjectAt(Vector2 screenPoint) const;

 private:
  std::vector<Ref<Canvas>> BottomFirst() const;

  std::vector<Ref<Canvas>> canvases;
  PointerRouter router;
};

}  // namespace Runtime
