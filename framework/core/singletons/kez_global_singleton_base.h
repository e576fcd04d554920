#pragma once

#include "framework/core/singletons/kez_singleton_base.h"
#include "framework/core/singletons/lazy_singleton.h"

namespace Kezmo::DesignPatterns::Singleton {

/// A singleton that lasts for the run and survives scene loads. A copy that is created after
/// Instance was resolved destroys its own object.
template <class TInstance, class TConcrete = TInstance>
class KezGlobalSingletonBase : public KezSingletonBase<TInstance, TConcrete> {
 public:
  /// Found or created on the first read. That outcome stays, even when it was null or an exception,
  /// or the object has been destroyed since.
  static Runtime::Ref<TInstance> Instance() {
    return LazyInstance().Value(&KezGlobalSingletonBase::CreateNewInstance);
  }

  void OnCreate() override {
    if (this->IsAutoInitialized() && !LazyInstance().IsBeingProduced()) Instance();

    const auto instance = LazyInstance().Produced();
    if (instance && instance->Handle() != this->GetHandle()) {
      this->GetObject().Destroy();
    } else {
      this->GetObject().KeepAcrossLoads();
    }
  }

 protected:
  KezGlobalSingletonBase() = default;

  static LazySingleton<TInstance, TConcrete>& LazyInstance() {
    return Runtime::Run::Get<LazySingleton<TInstance, TConcrete>>();
  }
};

}  // namespace Kezmo::DesignPatterns::Singleton
