#pragma once

#include <string>

#include "framework/core/configuration/kez_config.h"
#include "framework/core/lifecycle/kez_initializable.h"
#include "framework/core/lifecycle/kez_resettable.h"
#include "runtime/world/asset.h"
#include "runtime/world/stream.h"

namespace Kezmo::Data::Configuration::CustomAsset {
namespace Model {

class KezCustomAssetConfigBase;

class IKezCustomAssetConfig : public virtual AppConfig::Model::IKezConfig,
                              public virtual IKezInitializable,
                              public virtual LifeCycle::IKezResettable {
 public:
  virtual Runtime::Observable<KezCustomAssetConfigBase&> OnEditorValidation() const = 0;
  virtual bool IsDefault() const = 0;
  virtual std::string DefaultName() const = 0;
};

/// A data asset that the load service restores from its saved file and then initialises. The file
/// holds what the subclass describes. An asset named "Default" is a template, and stays out of it.
class KezCustomAssetConfigBase : public Runtime::Asset, public virtual IKezCustomAssetConfig {
 public:
  static void Describe(Runtime::TypeBuilder<KezCustomAssetConfigBase>& type);

  Runtime::Observable<KezCustomAssetConfigBase&> OnEditorValidation() const override {
    return onEditorValidation;
  }
  bool IsDefault() const override { return Name() == DefaultName(); }
  std::string DefaultName() const override;

  bool IsAutoInitialized() const override { return isAutoInitialized; }
  void SetIsAutoInitialized(bool value) override { isAutoInitialized = value; }
  bool IsInitialized() const override { return isInitialized; }
  bool IsRegisteredEventHandlers() const { return isRegisteredEventHandlers; }
  Runtime::CompositeDisposable& Disposables() { return disposables; }

  /// Registers the event handlers, in place of any earlier ones.
  void Initialize() override;
  void Reset() override {}
  void LoadDefaults() override {}

  void OnValidate() override;
  void OnDisable() override;

 protected:
  KezCustomAssetConfigBase() = default;
  virtual void SetIsInitialized(bool value) { isInitialized = value; }

  /// The place to subscribe to the asset's own values, and to add that to Disposables.
  virtual void RegisterEventHandlers() {}
  virtual void UnRegisterEventHandlers() { disposables.Clear(); }

 private:
  Runtime::CompositeDisposable disposables;
  Runtime::Stream<KezCustomAssetConfigBase&> onEditorValidation;
  bool isAutoInitialized = true;
  bool isInitialized = false;
  bool isRegisteredEventHandlers = false;
};

}  // namespace Model

class IKezCustomAssetConfigurable {
 public:
  virtual ~IKezCustomAssetConfigurable() = default;
  virtual Runtime::Ref<Model::IKezCustomAssetConfig> Config() const = 0;
  virtual void SetConfig(Runtime::Ref<Model::IKezCustomAssetConfig> value) = 0;
};

}  // namespace Kezmo::Data::Configuration::CustomAsset
