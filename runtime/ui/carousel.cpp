/*
 * Lays its children out in a row and scrolls it by finger, with `scroll` counted in panels. A
 * press records the grabbed place, holding moves the row and measures its speed, and a release
 * picks the panel to rest on. While nothing is grabbed, OnFrame glides towards that panel.
 */
#include "runtime/ui/carousel.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/errors.h"
#include "runtime/world/time.h"
#include "runtime/world/world.h"

namespace Runtime {
namespace {

constexpr float kGlideSeconds = 0.08f;
constexpr float kSpeedMemorySeconds = 0.05f;
/// A released row aims for where its speed would take it in this time.
constexpr float kCoastSeconds = 0.2f;
/// How far, in panels, the row can be pulled past either end.
constexpr float kOverpull = 0.35f;

/// The share of a gap that closes in this frame, at any frame rate and time scale.
float Approach(float seconds) { return 1 - std::exp(-Time::RealDelta() / seconds); }

}  // namespace

void Carousel::Describe(TypeBuilder<Carousel>& type) {
  type.Base<Control>();
  type.Field("spacing", &Carousel::spacing);
}

Ref<SceneObject> Carousel::AddPanel(Ref<SceneObject> original) {
  const Ref<SceneObject> panel = World::Spawn(original, {.parent = GetTransform()});
  PlacePanels();
  return panel;
}

int Carousel::PanelCount() const { return GetTransform().ChildCount(); }

SceneObject& Carousel::Panel(int index) const { return GetTransform().Child(index).GetObject(); }

void Carousel::OnValidate() {
  if (spacing <= 0) throw FormatError("A carousel's spacing must be above 0");
}

void Carousel::OnFrame() {
  if (!grabbed) {
    // The goal is limited again here, because the number of panels may have changed since the
    // release.
    const auto rest = static_cast<float>(Nearest(static_cast<float>(goal)));
    scroll = glm::mix(scroll, rest, Approach(kGlideSeconds));
    // The glide closes a share of the gap each frame and would hardly arrive, so the last tenth of
    // a unit is skipped.
    if (std::abs(scroll - rest) * spacing < 0.1f) scroll = rest;
  }
  PlacePanels();
}

void Carousel::OnPress(Vector2 position) {
  grabbed = scroll + PanelsAcross(position);
  speed = 0;
}

void Carousel::OnHold(Vector2 position, bool /*isOver*/) {
  const float pulled = grabbed.value_or(scroll) - PanelsAcross(position);
  const float within = std::clamp(pulled, 0.0f, static_cast<float>(std::max(PanelCount() - 1, 0)));
  // With three panels, a pull to 2.5 gives 2 + 0.35 * tanh(0.5), about 2.16. However far the pull,
  // the row stays within 0.35 of its end.
  const float next = within + kOverpull * std::tanh(pulled - within);
  if (Time::RealDelta() > 0) {
    speed = glm::mix(speed, (next - scroll) / Time::RealDelta(), Approach(kSpeedMemorySeconds));
  }
  scroll = next;
}

void Carousel::OnRelease(bool /*isOver*/) {
  grabbed.reset();
  // Released at 0.4 with a speed of 2 panels a second, the row aims for 0.8 and rests on panel 1.
  goal = Nearest(scroll + speed * kCoastSeconds);
}

int Carousel::Nearest(float place) const {
  // An empty row counts as having its last panel at 0, which keeps the clamp's bounds in order.
  const auto last = static_cast<float>(std::max(PanelCount() - 1, 0));
  return static_cast<int>(std::round(std::clamp(place, 0.0f, last)));
}

float Carousel::PanelsAcross(Vector2 position) const {
  return UiFrame::Of(GetObject()).ToLocal(position).value_or(Vector2(0)).x / spacing;
}

void Carousel::PlacePanels() const {
  float place = -scroll;
  for (Transform* panel : GetTransform().Children()) {
    panel->SetLocalPosition({place * spacing, 0, 0});
    place += 1;
  }
}

}  // namespace Runtime
