#pragma once

#include <mutex>

#include "framework/core/singletons/kez_singleton_base.h"
#include "framework/core/singletons/lazy_singleton.h"

namespace Kezmo::DesignPatterns::Singleton {

/// A singleton that lives and dies with its scene.
template <class TInstance, class TConcrete = TInstance>
class KezSceneSingletonBase : public KezSingletonBase<TInstance, TConcrete> {
 public:
  /// The loaded scenes' object of the class. One is created only while none has ever been
  /// destroyed; after that, a scene without one gets a warning and a false Ref.
  static Runtime::Ref<TInstance> Instance() {
    auto& cache = Runtime::Run::Get<Cache>();
    const std::lock_guard lock(cache.lockObject);
    if (!cache.instance) cache.instance = KezSceneSingletonBase::CreateNewInstance();
    return AsInstance<TInstance>(cache.instance);
  }

  void OnCreate() override {
    if (this->IsAutoInitialized()) Instance();
  }

 protected:
  KezSceneSingletonBase() = default;

 private:
  struct Cache {
    std::recursive_mutex lockObject;
    Runtime::Ref<TConcrete> instance;
  };
};

}  // namespace Kezmo::DesignPatterns::Singleton
