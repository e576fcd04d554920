#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Systems::FireSystem::Initialization {

/// Tells the fire creator on its object, or on an ancestor, where a fire begins.
class IKezFireStartPositionSetter {
 public:
  virtual ~IKezFireStartPositionSetter() = default;

  /// In the world.
  virtual Runtime::Vector3 FireStartPosition() const = 0;
  virtual void SetFireStartPosition(Runtime::Vector3 position) = 0;
  /// Works the position out, or leaves it as it is when it finds none.
  virtual void Execute() = 0;
};

class KezFireStartPositionSetter : public Runtime::Script, public IKezFireStartPositionSetter {
 public:
  static void Describe(Runtime::TypeBuilder<KezFireStartPositionSetter>& type);

  Runtime::Vector3 FireStartPosition() const override { return fireStartPosition; }
  void SetFireStartPosition(Runtime::Vector3 position) override { fireStartPosition = position; }

 private:
  Runtime::Vector3 fireStartPosition;
};

/// The nearest point of the box around the nearest collider, up to 100 units away.
class KezNearestColliderFireStartPositionSetter : public KezFireStartPositionSetter {
 public:
  void Execute() override;
};

/// Any vertex of the first mesh on its object or below it.
class KezRandomMeshFilterFireStartPositionSetter : public KezFireStartPositionSetter {
 public:
  void Execute() override;
};

}  // namespace Kezmo::Systems::FireSystem::Initialization
