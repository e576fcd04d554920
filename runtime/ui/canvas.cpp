/*
 * Keeps a canvas in the current CanvasStack while it is enabled; enabling it again puts it above
 * its equals.
 */
#include "runtime/ui/canvas.h"

#include "runtime/reflect/type_builder.h"
#include "runtime/ui/canvas_stack.h"

namespace Runtime {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::OnEnable() { CanvasStack::Current().Add(*this); }
void Canvas::OnDisable() { CanvasStack::Current().Remove(*this); }

}  // namespace Runtime
