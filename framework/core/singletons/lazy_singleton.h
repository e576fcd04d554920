#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <typeinfo>

#include "runtime/reflect/ref.h"

namespace Kezmo::DesignPatterns::Singleton {

[[noreturn]] void ThrowNotAnInstance(const Runtime::Object& object, const std::type_info& wanted);
[[noreturn]] void ThrowReadDuringStartUp(const std::type_info& type);

/// A singleton under the type that its Instance has. Null stays null.
template <class TInstance, class TConcrete>
Runtime::Ref<TInstance> AsInstance(const Runtime::Ref<TConcrete>& object) {
  const auto instance = object.template As<TInstance>();
  if (object && !instance) ThrowNotAnInstance(*object, typeid(TInstance));
  return instance;
}

/// An instance that is produced once in a run. Whatever came of that, an object, null or an
/// exception, is the answer from then on. One thread produces it, and the others wait.
template <class TInstance, class TConcrete>
class LazySingleton {
 public:
  /// Throws InvalidOperationError when `produce` itself asks for the value.
  Runtime::Ref<TInstance> Value(Runtime::Ref<TConcrete> (*produce)()) {
    const std::lock_guard lock(mutex);
    if (isBeingProduced) ThrowReadDuringStartUp(typeid(TConcrete));
    if (!value && !error) Produce(produce);
    if (error) std::rethrow_exception(error);
    return *value;
  }

  /// Empty before the production, during it, and after one that threw.
  std::optional<Runtime::Ref<TInstance>> Produced() const {
    const std::lock_guard lock(mutex);
    return value;
  }

  bool IsBeingProduced() const {
    const std::lock_guard lock(mutex);
    return isBeingProduced;
  }

 private:
  void Produce(Runtime::Ref<TConcrete> (*produce)()) {
    isBeingProduced = true;
    try {
      value = AsInstance<TInstance>(produce());
    } catch (...) {
      error = std::current_exception();
    }
    isBeingProduced = false;
  }

  mutable std::recursive_mutex mutex;
  std::optional<Runtime::Ref<TInstance>> value;
  std::exception_ptr error;
  bool isBeingProduced = false;
};

}  // namespace Kezmo::DesignPatterns::Singleton
