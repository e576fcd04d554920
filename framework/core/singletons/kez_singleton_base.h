#pragma once

#include <atomic>

#include "framework/core/singletons/singleton_component.h"
#include "runtime/world/world.h"

namespace Kezmo::DesignPatterns::Singleton {

/// A component of the class TConcrete that is reached as a TInstance, usually its interface. An
/// override of one of its hooks calls the base's too.
template <class TInstance, class TConcrete = TInstance>
class KezSingletonBase : public SingletonComponent {
 public:
  void OnQuit() override { Runtime::Run::Get<ShutDown>().hasBegun = true; }
  void OnDestroy() override { Runtime::Run::Get<ShutDown>().hasBegun = true; }

 protected:
  KezSingletonBase() = default;

  /// True for good once the application quits or any object of the class is destroyed.
  static bool IsShuttingDown() { return Runtime::Run::Get<ShutDown>().hasBegun; }

  /// Any TConcrete in the world, active or not, or else a new one; initialised either way. False,
  /// with a warning, when there is none and the class is shutting down.
  static Runtime::Ref<TConcrete> CreateNewInstance() {
    const auto found = Runtime::World::FindAny<TConcrete>(Runtime::Inactive::Included);
    return FindOrCreate(found, Runtime::TypeOf<TConcrete>(), IsShuttingDown())
        .template As<TConcrete>();
  }

 private:
  struct ShutDown {
    std::atomic<bool> hasBegun = false;
  };
};

}  // namespace Kezmo::DesignPatterns::Singleton
