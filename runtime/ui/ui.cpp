/*
 * Answers what lies under a screen point by asking the current CanvasStack, and applies the same
 * question to the primary pointer.
 */
#include "runtime/ui/ui.h"

#include "runtime/input/input.h"
#include "runtime/ui/canvas_stack.h"
#include "runtime/world/scene_object.h"

namespace Runtime::Ui {

Ref<SceneObject> ObjectAt(Vector2 screenPoint) {
  return CanvasStack::Current().ObjectAt(screenPoint);
}

bool IsPointerOver() { return static_cast<bool>(ObjectAt(Input::PointerPosition())); }

}  // namespace Runtime::Ui
