/*
 * Answers a hit with two scale animations side by side, one for the text and one for the image,
 * each going up and then back to rest in a chained second step.
 */
#include "game/gloves/collactable_text_animation.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

// The text rests at 1, but the image has a rest scale of its own, which is wider than it is high.
constexpr Vector3 kImageRestScale{0.35f, 0.32f, 0.32f};

}  // namespace

void CollactableTextAnimation::Describe(TypeBuilder<CollactableTextAnimation>& type) {
  type.Field("Scale", &CollactableTextAnimation::Scale);
  type.Field("ScaleImage", &CollactableTextAnimation::ScaleImage);
  type.Field("Time", &CollactableTextAnimation::Time);
  type.Field("Text1", &CollactableTextAnimation::Text1);
  type.Field("Text2", &CollactableTextAnimation::Text2);
  type.Field("Image", &CollactableTextAnimation::Image);
}

void CollactableTextAnimation::OnFirstFrame() {
  InitialText2Scale = Text2->GetTransform().LocalScale();
  InitialImageScale = Image->GetTransform().LocalScale();
}

// A pop lasts twice Time: 0.2 seconds for a Time of 0.1. The goals are absolute scales and not
// multiples of the current one, so quick hits don't add up to an ever larger label.
void CollactableTextAnimation::StartEffect() {
  Animate(Text2->GetTransform()).Scale(Scale, Time).WithEase(Ease::OutBounce).Then([this] {
    Animate(Text2->GetTransform()).Scale(1, Time).WithEase(Ease::Linear);
  });
  Animate(Image->GetTransform()).Scale(ScaleImage, Time).WithEase(Ease::Linear).Then([this] {
    Animate(Image->GetTransform()).Scale(kImageRestScale, Time).WithEase(Ease::Linear);
  });
}

}  // namespace Kezmo::Ostrane
