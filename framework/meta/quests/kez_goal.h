#pragma once

#include <string>

#include "framework/core/configuration/assets/kez_custom_asset_config_base.h"
#include "framework/core/lifecycle/kez_constructible.h"
#include "runtime/flow/reactive_property.h"

namespace Kezmo::Quest::Goal {

/// An amount to reach. Whoever counts sets CurrentAmount and then calls Evaluate.
class IKezGoal : public virtual IKezConstructible {
 public:
  // Each setter replaces the holder. The new one is not saved until the next Initialize.
  virtual Runtime::ReactiveProperty<bool>& IsCompleted() = 0;
  virtual void SetIsCompleted(Runtime::ReactiveProperty<bool> value) = 0;
  virtual Runtime::ReactiveProperty<int>& CurrentAmount() = 0;
  virtual void SetCurrentAmount(Runtime::ReactiveProperty<int> value) = 0;
  virtual Runtime::ReactiveProperty<int>& RequiredAmount() = 0;
  virtual void SetRequiredAmount(Runtime::ReactiveProperty<int> value) = 0;
  virtual Runtime::ReactiveProperty<std::string>& Description() = 0;
  virtual void SetDescription(Runtime::ReactiveProperty<std::string> value) = 0;
  virtual Runtime::ReactiveProperty<std::string>& Name() = 0;
  virtual void SetName(Runtime::ReactiveProperty<std::string> value) = 0;

  virtual Runtime::Observable<IKezGoal&> OnCompleted() const = 0;
  virtual Runtime::Observable<IKezGoal&> OnUpdate() const = 0;

  /// 1 at the required amount, and more beyond it. Not finite when nothing is required.
  virtual float EvaluatePercent() const = 0;
  /// Does nothing when it is completed already.
  virtual void Complete() = 0;
  /// Reports the progress, and completes it when the amount is reached.
  virtual void Evaluate() = 0;
  /// Completes it whatever its amount, and reports that it was skipped.
  virtual void Skip() = 0;
};

/// A goal as a configuration asset that saves itself at each change. A subclass does the counting.
class KezGoal : public Data::Configuration::CustomAsset::Model::KezCustomAssetConfigBase,
                public virtual IKezGoal {
 public:
  static void Describe(Runtime::TypeBuilder<KezGoal>& type);

  Runtime::ReactiveProperty<bool>& IsCompleted() override { return isCompleted; }
  void SetIsCompleted(Runtime::ReactiveProperty<bool> value) override {
    isCompleted = std::move(value);
  }
  Runtime::ReactiveProperty<int>& CurrentAmount() override { return currentAmount; }
  void SetCurrentAmount(Runtime::ReactiveProperty<int> value) override {
    currentAmount = std::move(value);
  }
  Runtime::ReactiveProperty<int>& RequiredAmount() override { return requiredAmount; }
  void SetRequiredAmount(Runtime::ReactiveProperty<int> value) override {
    requiredAmount = std::move(value);
  }
  Runtime::ReactiveProperty<std::string>& Description() override { return description; }
  void SetDescription(Runtime::ReactiveProperty<std::string> value) override {
    description = std::move(value);
  }
  /// What the player calls it. That of its file is Asset::Name.
  Runtime::ReactiveProperty<std::string>& Name() override { return name; }
  void SetName(Runtime::ReactiveProperty<std::string> value) override { name = std::move(value); }

  Runtime::Observable<IKezGoal&> OnCompleted() const override { return onCompleted; }
  Runtime::Observable<IKezGoal&> OnUpdate() const override { return onUpdate; }

  /// Opens it and reports its start. The amount stays.
  void Construct(const Dependencies& deps) override;
  float EvaluatePercent() const override;
  void Complete() override;
  void Evaluate() override;
  void Skip() override;

 protected:
  KezGoal() = default;

  void RegisterEventHandlers() override;

 private:
  Runtime::ReactiveProperty<std::string> name;
  Runtime::ReactiveProperty<std::string> description;
  Runtime::ReactiveProperty<int> requiredAmount;
  Runtime::ReactiveProperty<bool> isCompleted;
  Runtime::ReactiveProperty<int> currentAmount;
  Runtime::Stream<IKezGoal&> onCompleted;
  Runtime::Stream<IKezGoal&> onUpdate;
};

}  // namespace Kezmo::Quest::Goal
