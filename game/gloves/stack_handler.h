#pragma once

#include <vector>

#include "game/scene_singleton.h"

namespace Runtime {
class ParticleEmitter;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class BoxGloveLevel;

/// The gloves that the runner carries, one in each slot. It sits on the runner's root, whose first
/// child's first child is the model.
class StackHandler : public KezSceneSingletonBase<StackHandler> {
 public:
  static void Describe(Runtime::TypeBuilder<StackHandler>& type);

  void OnFirstFrame() override;

  bool HasFreeSlot() const;
  /// Makes a glove jump into the first free slot. Does nothing when there is none.
  void AddItem(Runtime::Transform& movementObject, int level);
  /// Sends the carried gloves ahead, and adds their levels to the runner's glove.
  void MergeItems();

  /// Sends the carried gloves ahead, and leaves their levels to be merged.
  virtual void DeleteObject();
  /// Throws the carried gloves away, whatever the argument. If there were any, the runner's glove
  /// falls back to level 1.
  virtual void DeleteObject(bool removeList);
  void RemoveItems() { DeleteObject(/*removeList=*/true); }

  float slotMovementDuration = 0;  ///< Seconds that a glove's jump takes.
  std::vector<Runtime::Ref<Runtime::Transform>> slots;
  std::vector<bool> slotsAvaiable;  ///< True for each slot that is free.

 private:
  /// Makes the glove of that slot jump ahead and vanish.
  void MovementParent(int slotIndex);
  void PopModel();
  /// How far the runner gets during one jump.
  Runtime::Vector3 JumpLead() const;

  Runtime::Ref<Runtime::Transform> mainSlot;  ///< No effect.
  Runtime::Ref<BoxGloveLevel> boxGloveLevel;
  Runtime::Ref<Runtime::ParticleEmitter> mergeParticle;  ///< A template.

  /// The glove in each slot. The slot's children may also include one that is leaving.
  std::vector<Runtime::Ref<Runtime::Transform>> carried;
};

}  // namespace Kezmo::Ostrane
