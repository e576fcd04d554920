/*
 * Decides whether a control may follow a finger, from its own switch, its running state and the
 * groups on and above it.
 */
#include "runtime/ui/control.h"

#include "runtime/reflect/type_builder.h"

namespace Runtime {

void Control::Describe(TypeBuilder<Control>& type) {
  type.Field("interactable", &Control::interactable);
}

bool Control::IsUsable() const {
  return interactable && IsRunning() && UiFrame::Of(GetObject()).isInteractable;
}

}  // namespace Runtime
