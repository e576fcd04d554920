#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "runtime/reflect/object.h"

namespace Runtime {

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// A reference that knows when its target is gone: then it is false, and using it throws
/// NullReferenceError. T is a kind of Object, or an interface that the target implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(ObjectHandle handle) : handle(handle) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const U* target) {
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, U>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);
    }
    if (object) handle = object->GetHandle();
  }

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const U& target) : Ref(&target) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle(other.Handle()) {}

  explicit operator bool() const { return ObjectTable::Find(handle) != nullptr; }
  T* operator->() const { return &**this; }

  T& operator*() const {
    T* target = Get();
    if (!target) ThrowMissing(typeid(T));
    return *target;
  }

  /// Null when the target is gone. Don't keep the pointer past the current call.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(ObjectTable::Find(handle));
    } else {
      return dynamic_cast<T*>(ObjectTable::Find(handle));
    }
  }

  /// The same target as a U; false when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(ObjectTable::Find(handle)) ? Ref<U>(handle) : Ref<U>();
  }

  ObjectHandle Handle() const { return handle; }

  /// False references are all equal.
  friend bool operator==(const Ref& left, const Ref& right) {
    return ObjectTable::Find(left.handle) == ObjectTable::Find(right.handle);
  }

 private:
  ObjectHandle handle;
};

template <class T>
Ref(const T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(const T&) -> Ref<T>;

}  // namespace Runtime
