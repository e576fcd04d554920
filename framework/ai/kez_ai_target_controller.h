#pragma once

#include "runtime/world/transform.h"

namespace Kezmo::AI {

enum class KezAITargetMode {
  MoveTargetWithoutNotice = 0,
  RandomTarget = 1,
  SequentialRandomTarget = 2,
};

/// Chooses where an agent, its owner, goes next. It never moves anything.
class IKezAITargetController {
 public:
  virtual ~IKezAITargetController() = default;

  virtual Runtime::Ref<Runtime::Transform> Owner() const = 0;
  virtual Runtime::Ref<Runtime::Transform> Target() const = 0;
  /// Where the owner should head.
  virtual Runtime::Vector3 TargetPosition() const = 0;

  virtual void Initialize(Runtime::Ref<Runtime::Transform> owner) = 0;
  /// Heads for where the current target is now. Without one it is false, and nothing changes.
  virtual Runtime::Ref<Runtime::Transform> GoToLast() = 0;
  /// Takes a new target. It is false when there is none, or none yet.
  virtual Runtime::Ref<Runtime::Transform> GoToNext() = 0;
  virtual void GoToPosition(Runtime::Vector3 position) = 0;
  /// Heights don't count.
  virtual bool IsReachedToTargetPosition(float stoppingDistance) = 0;
};

}  // namespace Kezmo::AI
