#pragma once

#include "game/events.h"
#include "game/gloves/glove.h"

namespace Runtime {
class WorldText;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class CollactableAnimation;
class CollactableTextAnimation;

/// A glove on the track. Shots raise its level; when the runner picks it up, this component goes
/// and the object travels on in the stack. It stays where it is while the stack is full.
class CollactableObject : public Glove {
 public:
  static void Describe(Runtime::TypeBuilder<CollactableObject>& type);

  void OnFirstFrame() override;
  void OnTriggerContact(Runtime::Collider& other) override;

  Runtime::Ref<Runtime::WorldText> levelText;

 protected:
  virtual void RegisterEventHandlers();

 private:
  void TakeHit(int damage);
  void TurnTextAround();

  Runtime::Ref<CollactableAnimation> animation;  ///< No effect: the one on its own object plays.
  Runtime::Ref<CollactableTextAnimation> collactableTextAnimation;
  Runtime::Ref<Runtime::Transform> text;  ///< Holds the label.
  Runtime::Vector3 rotateValue;           ///< The label's world angles once it is carried.
  float rotateTime = 0;
  float yAxisMove = 0;      ///< How far the label rises once it is carried.
  float yAxisMoveTime = 0;  ///< No effect.

  Runtime::Disposable disposable;
};

}  // namespace Kezmo::Ostrane
