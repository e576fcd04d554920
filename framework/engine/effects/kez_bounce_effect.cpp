#include "framework/engine/effects/kez_bounce_effect.h"

namespace Kezmo::Effects {

using namespace Runtime;

void KezBounceEffect::Describe(TypeBuilder<KezBounceEffect>& type) {
  type.Field("bounceTime", &KezBounceEffect::bounceTime);
  type.Field("bounceHeight", &KezBounceEffect::bounceHeight);
}

void KezBounceEffect::StartBounce() {
  WhenBounce();
  repetitions.Add(Every(BounceTime(), [this] { WhenBounce(); }));
}

void KezBounceEffect::WhenBounce() {
  // The two halves can take a frame longer than the whole. Taking off before the landing would
  // lift the object a little higher with every bounce.
  rise.Complete();
  fall.Complete();
  rise = MoveUpBy(BounceHeight()).WithEase(Ease::OutQuad).Then([this] {
    fall = MoveUpBy(-BounceHeight()).WithEase(Ease::InQuad);
  });
}

Tween KezBounceEffect::MoveUpBy(float height) {
  return Animate(GetTransform()).MoveY(GetTransform().Position().y + height, BounceTime() * 0.5f);
}

}  // namespace Kezmo::Effects
