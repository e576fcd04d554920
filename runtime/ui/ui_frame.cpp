/*
 * Works out where an object lies on the screen by climbing to its root and laying out each level
 * in the frame of its parent. A frame carries its pivot and axes in screen points, so scales and
 * turns build up on the way down, as do the tint and switches of the groups. Each call repeats the
 * whole climb.
 */
#include "runtime/ui/ui_frame.h"

#include <algorithm>

#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/world/scene_object.h"
#include "runtime/world/screen.h"

namespace Runtime {

UiFrame UiFrame::Of(const SceneObject& object) { return Around(object).OfChild(object); }

UiFrame UiFrame::Around(const SceneObject& object) {
  if (const Ref<Transform> parent = object.GetTransform().Parent()) return Of(parent->GetObject());
  const float scale = Screen::Current().ReferenceScale();
  const Vector2 size = Screen::Current().size / scale;
  return {.rect = {0, 0, size.x, size.y}, .right = {scale, 0}, .up = {0, scale}};
}

UiFrame UiFrame::OfChild(const SceneObject& child) const {
  UiFrame frame = *this;
  if (const Ref<CanvasGroup> group = child.Find<CanvasGroup>(); group && group->IsEnabled()) {
    // Groups multiply, so 0.5 within 0.5 leaves 0.25. The switches below can be turned off by a
    // group but not back on by one further down.
    frame.tint.a *= std::clamp(group->Alpha(), 0.0f, 1.0f);
    frame.isInteractable &= group->interactable;
    frame.blocksPointer &= group->blocksPointer;
  }

  // An ancestor of a canvas has a place in the world, which means nothing on the screen.
  const Ref<UiRect> layout = child.Find<UiRect>();
  frame.isOnCanvas = isOnCanvas || layout || child.Find<Canvas>();
  if (!frame.isOnCanvas) return frame;

  const Rect place = layout ? layout->Within(rect) : rect;
  const Vector2 pivot = place.Size() * (layout ? layout->pivot : Vector2(0.5f));
  const Transform& transform = child.GetTransform();
  // Scales, then turns, then drops the depth, so an object turned about its upright axis looks
  // narrower.
  const auto axisOnScreen = [&](Vector3 axis) {
    const Vector3 turned = transform.LocalRotation() * (axis * transform.LocalScale());
    return right * turned.x + up * turned.y;
  };
  frame.rect = {-pivot.x, -pivot.y, place.width, place.height};
  // ToScreen is that of the parent here, since the child's position is given along the parent's
  // axes.
  frame.origin = ToScreen(place.Min() + pivot + Vector2(transform.LocalPosition()));
  frame.right = axisOnScreen(kRight);
  frame.up = axisOnScreen(kUp);
  return frame;
}

std::optional<Vector2> UiFrame::ToLocal(Vector2 screenPoint) const {
  const glm::mat2 axes(right, up);
  if (glm::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
  return glm::inverse(axes) * (screenPoint - origin);
}

bool UiFrame::Contains(Vector2 screenPoint) const {
  const std::optional<Vector2> local = ToLocal(screenPoint);
  return local && rect.Contains(*local);
}

Rect UiFrame::ScreenRect() const {
  const Vector2 size = glm::abs(right) * rect.width + glm::abs(up) * rect.height;
  const Vector2 corner = ToScreen(rect.Center()) - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

void UiFrame::Shrink(float scale) {
  // The origin moves first, while the axes still have their old length. With the middle at 10 and
  // a scale of 0.9 it shifts by 1, and 10 * 0.9 brings the middle back to 10.
  origin = ToScreen(rect.Center() * (1 - scale));
  right *= scale;
  up *= scale;
}

}  // namespace Runtime
