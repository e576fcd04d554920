#pragma once

#include "framework/fire/kez_fire_creator.h"

namespace Kezmo::Systems::FireSystem::Test {

/// With the left Control key held, a left click lights a fire and a right click puts it out.
class KezFireCreatorTester : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezFireCreatorTester>& type);

  void OnFrame() override;

  /// When none is set, the creator on its own object.
  virtual Runtime::Ref<KezFireCreator> Target() const;
  virtual void SetTarget(Runtime::Ref<KezFireCreator> creator) { target = creator; }

  bool isEnabled = false;  ///< Its own switch, besides that of every component.

 private:
  Runtime::Ref<KezFireCreator> target;
};

/// Logs the damage where its object is, in every frame in which there is any.
class KezFireDamageTester : public Runtime::Script {
 public:
  void OnFrame() override;

  /// When none is set, the first creator in the scene.
  Runtime::Ref<KezFireCreator> FireCreator();
  void SetFireCreator(Runtime::Ref<KezFireCreator> creator) { fireCreator = creator; }

 private:
  Runtime::Ref<KezFireCreator> fireCreator;
};

}  // namespace Kezmo::Systems::FireSystem::Test
