/*
 * Lays out a rectangle within its parent's and converts between screen points and the local
 * position. The screen queries go through UiFrame, which calls Within and then applies the
 * Transform.
 */
#include "runtime/ui/ui_rect.h"

#include "runtime/ui/ui_frame.h"
#include "runtime/world/scene_object.h"

namespace Runtime {

void UiRect::Describe(TypeBuilder<UiRect>& type) {
  type.Field("anchor", &UiRect::anchor);
  type.Field("pivot", &UiRect::pivot);
  type.Field("offset", &UiRect::offset);
  type.Field("stretch", &UiRect::stretch);
  type.Field("size", &UiRect::size);
  type.Field("maxSize", &UiRect::maxSize);
}

Rect UiRect::Within(Rect parent) const {
  // A parent of 400 with a stretch of 0.5 and a size of -50 gives 150; a negative result becomes
  // 0.
  Vector2 extent = glm::max(parent.Size() * stretch + size, 0.0f);
  for (const int axis : {0, 1}) {
    if (maxSize[axis] > 0) extent[axis] = glm::min(extent[axis], maxSize[axis]);
  }
  const Vector2 corner = parent.Min() + parent.Size() * anchor + offset - extent * pivot;
  return {corner.x, corner.y, extent.x, extent.y};
}

Vector2 UiRect::LaidOutSize() const { return UiFrame::Of(GetObject()).rect.Size(); }

void UiRect::SetCornerOffsets(Vector2 lowerLeft, Vector2 upperRight) {
  size = upperRight - lowerLeft;
  // Within takes `size * pivot` off again, which leaves the lower left corner `lowerLeft` away
  // from the spanned area, unless a limit changes the extent.
  offset = lowerLeft + size * pivot;
  GetTransform().SetLocalPosition({});
}

Rect UiRect::ScreenRect() const { return UiFrame::Of(GetObject()).ScreenRect(); }

Vector2 UiRect::ScreenPosition() const { return UiFrame::Of(GetObject()).origin; }

void UiRect::SetScreenPosition(Vector2 position) {
  const UiFrame parent = UiFrame::Around(GetObject());
  const std::optional<Vector2> wanted = parent.ToLocal(position);
  if (!wanted) return;
  const Rect place = Within(parent.rect);
  // The parent's frame leaves out this object's Transform, so the distance from the laid-out pivot
  // is the whole local position. Depth goes back to 0.
  GetTransform().SetLocalPosition({*wanted - (place.Min() + place.Size() * pivot), 0});
}

}  // namespace Runtime
