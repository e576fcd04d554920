#pragma once

#include <optional>

#include "runtime/base/color.h"
#include "runtime/base/math.h"

namespace Runtime {

class SceneObject;

/// A UI object as it is laid out at this moment: where it is, and what its groups make of it.
/// Nothing keeps one, so there is never a stale layout.
struct UiFrame {
  static UiFrame Of(const SceneObject& object);
  /// That of its parent, or of the whole screen.
  static UiFrame Around(const SceneObject& object);
  UiFrame OfChild(const SceneObject& child) const;

  Vector2 ToScreen(Vector2 local) const { return origin + right * local.x + up * local.y; }
  /// None while it is scaled to nothing.
  std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
  bool Contains(Vector2 screenPoint) const;
  /// The smallest upright rectangle around it.
  Rect ScreenRect() const;
  /// Scales it about its middle.
  void Shrink(float scale);

  Rect rect;  ///< In its own units, about its pivot.
  // Its pivot and its axes on the screen.
  Vector2 origin;
  Vector2 right;
  Vector2 up;

  Color tint;
  bool isInteractable = true;
  bool blocksPointer = true;
  bool isOnCanvas = false;
};

}  // namespace Runtime
