/*
 * Adds the user interface components to a type registry in one call; the abstract UiElement and
 * Control are not among them.
 */
#include "runtime/ui/types.h"

#include "runtime/ui/button.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/carousel.h"
#include "runtime/ui/image.h"
#include "runtime/ui/joystick.h"
#include "runtime/ui/label.h"
#include "runtime/ui/ui_rect.h"

namespace Runtime {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<Canvas, CanvasGroup, UiRect, Image, Label, Button, Joystick, Carousel>("runtime");
}

}  // namespace Runtime
