#pragma once

#include "runtime/base/math.h"
#include "runtime/world/component.h"

namespace Runtime {

/// Where a UI object lies in its parent's rectangle; an object without one fills it. The local
/// position, rotation and scale of the Transform apply on top, about the pivot.
class UiRect : public Component {
 public:
  static void Describe(TypeBuilder<UiRect>& type);

  /// Its place in `parent`, in the same coordinates, leaving the Transform out.
  Rect Within(Rect parent) const;
  /// In canvas units, leaving all scales out.
  Vector2 LaidOutSize() const;

  /// Moves its corners this far from those of the area that `anchor` and `stretch` span, and clears
  /// the local position.
  void SetCornerOffsets(Vector2 lowerLeft, Vector2 upperRight);

  // In points on the screen.
  Rect ScreenRect() const;
  /// Where its pivot is.
  Vector2 ScreenPosition() const;
  /// Changes the local position so that its pivot is there.
  void SetScreenPosition(Vector2 position);

  Vector2 anchor{0.5f};  ///< A place in the parent, from 0, 0 at its lower left to 1, 1.
  Vector2 pivot{0.5f};   ///< The place in itself that sits at the anchor.
  Vector2 offset;        ///< From the anchor to the pivot.
  Vector2 stretch;       ///< The share of the parent's size that it takes.
  Vector2 size;          ///< Added to that share.
  Vector2 maxSize;       ///< A side of 0 sets no limit.
};

}  // namespace Runtime
