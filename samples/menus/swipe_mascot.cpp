/*
 * Listens to two independent swipe detectors. One reports a direction, which turns the figure and
 * makes it jump; the other reports a vector and a duration, which are just written out.
 */
#include "samples/menus/swipe_mascot.h"

#include "runtime/base/log.h"

namespace Samples {

using namespace Runtime;
using Kezmo::Input::KezSwipeData;
using Kezmo::Input::KezSwipeDirection;

void SwipeMascot::Describe(TypeBuilder<SwipeMascot>& type) {
  type.Field("directions", &SwipeMascot::directions);
  type.Field("strokes", &SwipeMascot::strokes);
  type.Field("figure", &SwipeMascot::figure);
  type.Field("directionLabel", &SwipeMascot::directionLabel);
  type.Field("strokeLabel", &SwipeMascot::strokeLabel);
}

void SwipeMascot::OnFirstFrame() {
  figure->Initialize();
  directions->OnSwipe().Subscribe(this,
                                  [this](const KezSwipeData& swipe) { Face(swipe.Direction); });
  strokes->OnSwipe().Subscribe(this, [this](Vector2 way, float seconds) {
    // A swipe of (30, 40) in 0.25 s reads as "50 points in 0.25 s".
    strokeLabel->SetText(fmt::format("{:.0f} points in {:.2f} s", glm::length(way), seconds));
  });
}

void SwipeMascot::Face(KezSwipeDirection direction) {
  // In the order of the directions.
  constexpr struct {
    const char* name;
    float yaw;
  } kLooks[] = {{"NONE", 180}, {"UP", 0}, {"DOWN", 180}, {"LEFT", 255}, {"RIGHT", 105}};
  // The direction's number picks the row, so a new direction needs its row at the same place. LEFT
  // and RIGHT lie 75 degrees to either side of 180, the yaw of DOWN.
  const auto [name, yaw] = kLooks[static_cast<int>(direction)];
  figure->GetTransform().SetEulerAngles({0, yaw, 0});
  figure->PlayJumpAnimation();
  directionLabel->SetText(name);
  Log::Info("Swiped {}", name);
}

}  // namespace Samples
