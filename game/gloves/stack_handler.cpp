/*
 * Moves gloves into the runner's slots and out again, and tells BoxGloveLevel what that means for
 * the level. The vectors slots, slotsAvaiable and carried run in parallel, with one index for each
 * slot. A slot is free again as soon as its glove starts to leave, while the glove itself lives on
 * until its jump is over.
 */
#include "game/gloves/stack_handler.h"

#include <algorithm>

#include "game/events.h"
#include "game/gloves/box_glove_level.h"
#include "game/runner/character_movement.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr float kJumpHeight = 1.5f;

}  // namespace

void StackHandler::Describe(TypeBuilder<StackHandler>& type) {
  type.Base<KezSceneSingletonBase>();
  type.Field("slotMovementDuration", &StackHandler::slotMovementDuration);
  type.Field("mainSlot", &StackHandler::mainSlot);
  type.Field("slots", &StackHandler::slots);
  type.Field("boxGloveLevel", &StackHandler::boxGloveLevel);
  type.Field("mergeParticle", &StackHandler::mergeParticle);
}

void StackHandler::OnFirstFrame() {
  slotsAvaiable.assign(slots.size(), true);
  carried.resize(slots.size());
}

bool StackHandler::HasFreeSlot() const { return std::ranges::count(slotsAvaiable, true) > 0; }

void StackHandler::AddItem(Transform& movementObject, int level) {
  if (!HasFreeSlot()) return;
  RequestSoftImpact();
  PopModel();

  // The search can't fail, as a free slot was checked for above. With {false, true, true} it gives
  // slot 1.
  const auto slot =
      static_cast<int>(std::ranges::find(slotsAvaiable, true) - slotsAvaiable.begin());
  boxGloveLevel->AddItem(slot, level);
  slotsAvaiable[slot] = false;
  carried[slot] = movementObject;
  // The new parent comes before the jump, whose goal is measured in the slot's own space.
  movementObject.SetParent(slots[slot]);

  const TransformTweens glove = Animate(movementObject);
  // The glove lands ahead of its slot by the runner's lead, then slides back to the slot's origin
  // in 0.15 seconds.
  glove.LocalJump(JumpLead(), kJumpHeight, /*jumps=*/1, slotMovementDuration)
      .WithEase(Ease::InQuad)
      .Then([glove] { glove.LocalMove(Vector3(0), 0.15f); });
  glove.LocalSpin({0, -180, 0}, slotMovementDuration).WithEase(Ease::Linear);
}

void StackHandler::MergeItems() {
  // The particle's place is read when the jump ends, so it appears where the runner is by then.
  After(slotMovementDuration,
        [this] { World::Spawn(mergeParticle, GetTransform().Child(0).Position()); });
  // This overload leaves the noted levels alone, so the merge below can still add them. The one
  // with the bool would wipe them first.
  DeleteObject();
  boxGloveLevel->MergeItems();
}

void StackHandler::DeleteObject() {
  for (int slot = 0; slot < std::ssize(slotsAvaiable); ++slot) {
    if (slotsAvaiable[slot]) continue;
    MovementParent(slot);
    // The slot can take a new glove while the old one is still in the air.
    slotsAvaiable[slot] = true;
    boxGloveLevel->SetText();
  }
}

void StackHandler::DeleteObject(bool /*removeList*/) {
  for (int slot = 0; slot < std::ssize(slotsAvaiable); ++slot) {
    // The levels must go first: DeleteObject() marks the slots as free, and this check would then
    // find none in use.
    if (!slotsAvaiable[slot]) boxGloveLevel->RemoveItem(slot);
  }
  DeleteObject();
}

void StackHandler::MovementParent(int slotIndex) {
  // Twice the distance that the runner covers during the jump, so the glove lands in front of it.
  const Vector3 target = JumpLead() * 2.0f;
  Log::Info("({}, {}, {})", target.x, target.y, target.z);

  Transform& glove = *carried[slotIndex];
  Animate(glove)
      .LocalJump(target, kJumpHeight, /*jumps=*/1, slotMovementDuration)
      .WithEase(Ease::Linear);
  // The glove outlasts its jump by a sixth: a jump of 0.6 seconds is followed by its end at 0.7.
  glove.GetObject().DestroyAfter(slotMovementDuration * 7 / 6);
}

void StackHandler::PopModel() {
  constexpr float kSeconds = 0.15f;
  const TransformTweens model = Animate(GetTransform().Child(0).Child(0));
  model.Scale(1.15f, kSeconds);
  After(kSeconds, [model] { model.Scale(1, kSeconds); });
}

Vector3 StackHandler::JumpLead() const {
  // A Speed of 10 and a jump of 0.3 seconds give a lead of 3 along z.
  return {0, 0, Find<CharacterMovement>()->Speed * slotMovementDuration};
}

}  // namespace Kezmo::Ostrane
