#pragma once

#include "framework/core/lifecycle/kez_constructible.h"
#include "runtime/world/asset.h"
#include "runtime/world/stream.h"

namespace Kezmo::Quest::Model {
class IKezQuest;
}

namespace Kezmo::Quest::Condition::Model {

/// Something that a quest waits for before it starts.
class IKezCondition : public virtual IKezConstructible {
 public:
  virtual Runtime::Observable<IKezCondition&> OnMet() const = 0;
  /// Whether it is met now.
  virtual bool Check() const = 0;
};

/// A condition as a data asset, which is never saved. A subclass answers Check, and calls
/// InvokeOnMet when that answer turns true.
class KezCondition : public Runtime::Asset, public virtual IKezCondition {
 public:
  Runtime::Observable<IKezCondition&> OnMet() const override { return onMet; }
  /// Takes the first quest among `deps`. Without one it logs an error.
  void Construct(const Dependencies& deps) override;

 protected:
  KezCondition() = default;

  virtual void InvokeOnMet() { onMet.Emit(*this); }

  Runtime::Ref<Kezmo::Quest::Model::IKezQuest> Quest;

 private:
  Runtime::Stream<IKezCondition&> onMet;
};

}  // namespace Kezmo::Quest::Condition::Model
