/*
 * Handles a glove on the track from its first hit to its pickup. Hits raise Level and the label
 * until the runner touches it. Then the level and the transform go to the StackHandler, the label
 * is turned for its new place, and this component removes itself. The order matters: the level is
 * handed over before the hits are cut off, and the closing steps belong to the object and not to
 * this component.
 */
#include "game/gloves/collactable_object.h"

#include "game/gloves/collactable_animation.h"
#include "game/gloves/collactable_text_animation.h"
#include "game/gloves/stack_handler.h"
#include "game/runner/tags.h"
#include "runtime/graphics/text/world_text.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CollactableObject::Describe(TypeBuilder<CollactableObject>& type) {
  type.Base<Glove>();
  type.Field("levelText", &CollactableObject::levelText);
  type.Field("animation", &CollactableObject::animation);
  type.Field("collactableTextAnimation", &CollactableObject::collactableTextAnimation);
  type.Field("text", &CollactableObject::text);
  type.Field("rotateValue", &CollactableObject::rotateValue);
  type.Field("rotateTime", &CollactableObject::rotateTime);
  type.Field("yAxisMove", &CollactableObject::yAxisMove);
  type.Field("yAxisMoveTime", &CollactableObject::yAxisMoveTime);
}

void CollactableObject::OnFirstFrame() {
  levelText->SetText(LevelLabel());
  RegisterEventHandlers();
}

void CollactableObject::OnTriggerContact(Collider& other) {
  if (!IsPlayer(other)) return;
  // The StackHandler is looked up on the parent of the collider that touched the glove, so the
  // runner's collider must sit directly below the runner's root.
  StackHandler& stack = *other.GetTransform().Parent()->GetObject().Find<StackHandler>();
  // Nothing has changed yet at this point, so the glove can still be shot, and picked up at a
  // later contact.
  if (!stack.HasFreeSlot()) return;

  text->GetObject().SetActive(false);
  stack.AddItem(GetTransform(), Level);
  Find<CollactableAnimation>()->PlayJumpAnimation();
  TurnTextAround();

  // A carried glove must not catch the runner's shots.
  Find<Collider>()->SetEnabled(false);
  // The stack has noted the level by now, so a late hit must not raise Level and the label past
  // it.
  disposable.Dispose();
  Destroy();
}

void CollactableObject::RegisterEventHandlers() {
  disposable = SubscribeToHits(this, [this](int damage) { TakeHit(damage); });
}

void CollactableObject::TakeHit(int damage) {
  collactableTextAnimation->StartEffect();
  Level += damage;
  levelText->SetText(LevelLabel());
}

void CollactableObject::TurnTextAround() {
  constexpr float kSeconds = 0.3f;
  // These steps outlive this component, so the glove's object owns them.
  const TransformTweens label = Tweens::Animate(GetObject(), text);
  label.Rotate(rotateValue, rotateTime).WithEase(Ease::Linear);
  // Only the height is kept, while x and z go to 0. From a height of 0.5, a yAxisMove of 0.4 ends
  // at {0, 0.9, 0}.
  label.LocalMove({0, text->LocalPosition().y + yAxisMove, 0}, kSeconds);
  // Mirrored, since a carried glove faces the other way.
  label.Scale({-0.7f, 0.7f, 0.7f}, kSeconds);
  // The label stays hidden until the move and the scaling are done. The lambda copies the
  // reference because `this` is gone by then.
  Timers::After(GetObject(), kSeconds, [text = text] { text->GetObject().SetActive(true); });
}

}  // namespace Kezmo::Ostrane
