#pragma once

#include <string>
#include <vector>

#include "framework/core/lifecycle/kez_initializable.h"
#include "framework/core/singletons/lazy_singleton.h"
#include "runtime/world/assets.h"

namespace Kezmo::DesignPatterns::Singleton::CustomAsset {

/// A data asset of the class TConcrete that is reached as a TInstance. As with a global singleton,
/// the outcome of the first read of Instance stays for the run.
template <class TInstance, class TConcrete = TInstance>
class KezCustomAssetSingletonBase : public Runtime::Asset, public virtual IKezInitializable {
 public:
  static void Describe(Runtime::TypeBuilder<KezCustomAssetSingletonBase>& type) {
    type.Field("isAutoInitialized", &KezCustomAssetSingletonBase::isAutoInitialized);
  }

  bool IsAutoInitialized() const override { return isAutoInitialized; }
  void SetIsAutoInitialized(bool value) override { isAutoInitialized = value; }
  bool IsInitialized() const override { return isInitialized; }
  void Initialize() override { SetIsInitialized(true); }

 protected:
  KezCustomAssetSingletonBase() = default;
  virtual void SetIsInitialized(bool value) { isInitialized = value; }

  static LazySingleton<TInstance, TConcrete>& LazyInstance() {
    return Runtime::Run::Get<LazySingleton<TInstance, TConcrete>>();
  }

  /// The first of `found` as it is, or else a new, initialised asset in memory.
  static Runtime::Ref<TConcrete> FirstOrNew(const std::vector<Runtime::Ref<TConcrete>>& found) {
    if (!found.empty()) return found.front();
    const auto made = Runtime::Assets::Create<TConcrete>();
    made->Initialize();
    return made;
  }

  /// An asset that the search for the instance has just loaded leaves the resolving to that search.
  bool ResolvesAtCreation() const {
    return IsAutoInitialized() && !LazyInstance().IsBeingProduced();
  }

 private:
  bool isAutoInitialized = false;
  bool isInitialized = false;
};

/// Looks for its instance among the assets that are loaded.
template <class TInstance, class TConcrete = TInstance>
class KezLoadedCustomAssetSingletonBase : public KezCustomAssetSingletonBase<TInstance, TConcrete> {
 public:
  static Runtime::Ref<TInstance> Instance() {
    return Base::LazyInstance().Value(&CreateNewInstance);
  }

  void OnCreate() override {
    if (this->ResolvesAtCreation()) Instance();
  }

 protected:
  KezLoadedCustomAssetSingletonBase() = default;

  static Runtime::Ref<TConcrete> CreateNewInstance() {
    return Base::FirstOrNew(Runtime::Assets::Loaded<TConcrete>());
  }

 private:
  using Base = KezCustomAssetSingletonBase<TInstance, TConcrete>;
};

/// Looks for its instance in the resources.
template <class TInstance, class TConcrete = TInstance>
class KezResourcesCustomAssetSingletonBase
    : public KezCustomAssetSingletonBase<TInstance, TConcrete> {
 public:
  static Runtime::Ref<TInstance> Instance() {
    return Base::LazyInstance().Value(&CreateNewInstance);
  }

  /// The folder that is searched; empty for all of the resources.
  static std::string& InstanceLookupPath() { return Runtime::Run::Get<Lookup>().path; }

  void OnCreate() override {
    if (this->ResolvesAtCreation()) Instance();
  }

 protected:
  KezResourcesCustomAssetSingletonBase() = default;

  static Runtime::Ref<TConcrete> CreateNewInstance() {
    return Base::FirstOrNew(Runtime::Resources::LoadAll<TConcrete>(InstanceLookupPath()));
  }

 private:
  using Base = KezCustomAssetSingletonBase<TInstance, TConcrete>;

  struct Lookup {
    std::string path;
  };
};

}  // namespace Kezmo::DesignPatterns::Singleton::CustomAsset
