#pragma once

#include "runtime/base/math.h"
#include "runtime/reflect/ref.h"

namespace Runtime {

class SceneObject;

/// What the canvases have under a point of the screen.
namespace Ui {

/// The topmost object that stops the pointer there. False when there is none.
Ref<SceneObject> ObjectAt(Vector2 screenPoint);

/// Whether anything stops the primary pointer where it is.
bool IsPointerOver();

}  // namespace Ui
}  // namespace Runtime
