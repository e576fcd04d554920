/*
 * Follows each finger from press to release through a Grip kept under its touch id. A press goes
 * to the nearest enabled control and also picks an heir, an ancestor that takes over drags; a
 * finger that slips too far passes to that heir. Take sends OnPress and Drop the matching
 * OnRelease, and a control is held by one finger at a time.
 */
#include "runtime/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "runtime/input/fingers.h"
#include "runtime/ui/ui.h"
#include "runtime/world/scene_object.h"
#include "runtime/world/screen.h"

namespace Runtime {
namespace {

/// How far a finger may slip, in canvas units, and still be tapping.
constexpr float kTapSlack = 12;

/// The nearest enabled control at or above `transform`.
Ref<Control> ControlFrom(Ref<Transform> transform) {
  // Climbs because the object that stops the pointer may be a mere part of a control. One that is
  // enabled but not interactable is still found, and Take then refuses it.
  for (; transform; transform = transform->Parent()) {
    const Ref<Control> control = transform->GetObject().Find<Control>();
    if (control && control->IsEnabled()) return control;
  }
  return nullptr;
}

Ref<Control> ControlAt(Vector2 position) {
  const Ref<SceneObject> object = Ui::ObjectAt(position);
  return object ? ControlFrom(object->GetTransform()) : nullptr;
}

}  // namespace

PointerRouter::PointerRouter() {
  Fingers::OnDown().Subscribe(Owner::TheRun(), [this](const Finger& finger) { Press(finger); });
  Fingers::OnUpdate().Subscribe(Owner::TheRun(), [this](const Finger& finger) { Hold(finger); });
  Fingers::OnUp().Subscribe(Owner::TheRun(), [this](const Finger& finger) { Release(finger); });
}

void PointerRouter::Press(const Touch& touch) {
  const Ref<Control> control = ControlAt(touch.position);
  if (!control) return;
  // The grip is stored even if Take refuses the control, so a drag that starts on an unusable
  // button can still reach the heir.
  Grip& grip = grips[touch.id] = {.heir = control, .start = touch.position};
  do {
    grip.heir = ControlFrom(grip.heir->GetTransform().Parent());
  } while (grip.heir && !grip.heir->TakesOverDrags());
  Take(grip, control, touch.position);
}

void PointerRouter::Hold(const Touch& touch) {
  const auto found = grips.find(touch.id);
  if (found == grips.end()) return;
  Grip& grip = found->second;

  // Canvas units become screen points here: at a scale of 2 the finger may slip 24.
  const float slack = kTapSlack * Screen::Current().ReferenceScale();
  if (grip.heir && glm::distance(touch.position, grip.start) > slack) {
    Drop(grip, /*isOver=*/false);
    // The heir is pressed where the finger came down, so the slack is not lost from its drag.
    // Emptying `heir` makes this happen once per touch.
    Take(grip, std::exchange(grip.heir, nullptr), grip.start);
  }
  if (grip.control && !grip.control->IsUsable()) Drop(grip, /*isOver=*/false);
  if (grip.control) grip.control->OnHold(touch.position, ControlAt(touch.position) == grip.control);
}

void PointerRouter::Release(const Touch& touch) {
  // The last of its way may come in the same frame.
  if (touch.delta != Vector2(0)) Hold(touch);
  auto entry = grips.extract(touch.id);
  if (!entry) return;
  Grip& grip = entry.mapped();
  Drop(grip, touch.phase == TouchPhase::Lifted && ControlAt(touch.position) == grip.control);
}

void PointerRouter::Take(Grip& grip, Ref<Control> control, Vector2 position) {
  // The caller's own grip is in the map too, but holds no control at this point and so can't block
  // itself.
  const bool isHeld = std::ranges::any_of(
      grips, [&](const auto& other) { return other.second.control == control; });
  if (isHeld || !control->IsUsable()) return;
  grip.control = control;
  control->OnPress(position);
}

void PointerRouter::Drop(Grip& grip, bool isOver) {
  // The grip is emptied before the call, so a further Drop does nothing.
  if (const Ref<Control> control = std::exchange(grip.control, nullptr)) control->OnRelease(isOver);
}

}  // namespace Runtime
