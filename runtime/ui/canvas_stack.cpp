/*
 * Draws the enabled canvases as an overlay and finds the object under a point. Both walks start
 * from BottomFirst and go down each object tree, parent before children, passing on a UiFrame made
 * for each child. Because they share that order, what is drawn last is also what a search finds
 * last, and so on top.
 */
#include "runtime/ui/canvas_stack.h"

#include <algorithm>
#include <span>

#include "runtime/graphics/drawing.h"
#include "runtime/ui/ui_element.h"
#include "runtime/world/owner.h"
#include "runtime/world/scene_object.h"

namespace Runtime {
namespace {

template <class Visit>
void ForEachElement(const SceneObject& object, Visit visit) {
  for (const Component* component : object.Components()) {
    const auto* element = dynamic_cast<const UiElement*>(component);
    if (element && element->IsEnabled()) visit(*element);
  }
}

/// Leaves out those with a canvas of their own, which has its own place in the stack.
template <class Visit>
void ForEachChild(const SceneObject& object, Visit visit) {
  for (const Transform* transform : object.GetTransform().Children()) {
    const SceneObject& child = transform->GetObject();
    if (child.IsActive() && !child.Find<Canvas>()) visit(child);
  }
}

void DrawTree(const SceneObject& object, UiFrame frame, std::vector<Patch>& patches) {
  if (frame.tint.a <= 0) return;
  // All elements restyle the frame before one of them draws, so a tint or scale reaches the whole
  // object whatever the order of its components. The frame is a copy, which leaves the siblings
  // untouched.
  ForEachElement(object, [&](const UiElement& element) { element.Restyle(frame); });

  const std::size_t first = patches.size();
  ForEachElement(object, [&](const UiElement& element) {
    Owner(element).Guard([&] { element.Draw(frame.rect, patches); });
  });
  // Covers just the patches this object added; its children come later and apply their own frames.
  // The span is taken after drawing, since a growing vector may move its contents.
  for (Patch& patch : std::span(patches).subspan(first)) {
    patch.color = patch.color * frame.tint;
    for (Vector3& corner : patch.corners) corner = {frame.ToScreen(corner), 0};
  }

  ForEachChild(object,
               [&](const SceneObject& child) { DrawTree(child, frame.OfChild(child), patches); });
}

void FindTopmost(const SceneObject& object, const UiFrame& frame, Vector2 point,
                 Ref<SceneObject>& topmost) {
  if (!frame.blocksPointer) return;
  ForEachElement(object, [&](const UiElement& element) {
    // A later match replaces an earlier one. A point outside the parent doesn't end the search, as
    // a child may reach beyond it.
    if (element.StopsPointer() && frame.Contains(point)) topmost = object;
  });
  ForEachChild(object, [&](const SceneObject& child) {
    FindTopmost(child, frame.OfChild(child), point, topmost);
  });
}

}  // namespace

CanvasStack::CanvasStack() {
  Drawing::AddOverlay([this](std::vector<Patch>& patches) { Draw(patches); });
}

void CanvasStack::Draw(std::vector<Patch>& patches) const {
  for (const Ref<Canvas>& canvas : BottomFirst()) {
    DrawTree(canvas->GetObject(), UiFrame::Of(canvas->GetObject()), patches);
  }
}

Ref<SceneObject> CanvasStack::ObjectAt(Vector2 screenPoint) const {
  Ref<SceneObject> topmost;
  for (const Ref<Canvas>& canvas : BottomFirst()) {
    FindTopmost(canvas->GetObject(), UiFrame::Of(canvas->GetObject()), screenPoint, topmost);
  }
  return topmost;
}

std::vector<Ref<Canvas>> CanvasStack::BottomFirst() const {
  std::vector<Ref<Canvas>> sorted = canvases;
  // Stability keeps equals in the order they were enabled: A, B and C with orders 1, 0 and 1 come
  // out as B, A, C.
  std::ranges::stable_sort(sorted, {}, [](const auto& canvas) { return canvas->sortingOrder; });
  return sorted;
}

}  // namespace Runtime
