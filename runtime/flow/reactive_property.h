#pragma once

#include <type_traits>
#include <utility>

#include "runtime/reflect/codec.h"
#include "runtime/world/stream.h"

namespace Runtime {

/// A value that tells its subscribers when it changes. In JSON it is just that value.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : value(std::move(value)) {}
  /// Assigning another property replaces the holder: the subscribers stay with the old one.
  ReactiveProperty(ReactiveProperty&&) noexcept = default;
  ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

  const T& Value() const { return value; }

  /// Every subscriber has been told when this returns. An equal value tells nobody.
  void SetValue(T next) {
    if (next == value) return;
    value = next;
    changes.Emit(next);
  }

  /// Tells `handler` the current value at once, then every change. It may take no arguments.
  template <class Handler>
  Disposable Subscribe(Owner owner, Handler handler) const {
    if constexpr (std::is_invocable_v<Handler&, const T&>) {
      handler(T(value));
    } else {
      handler();
    }
    return changes.Subscribe(owner, std::move(handler));
  }

  /// The changes alone, without the current value.
  Observable<const T&> Changes() const { return changes; }

 private:
  T value{};
  Stream<const T&> changes;
};

template <class T>
struct Codec<ReactiveProperty<T>> {
  static void Read(const JsonValue& json, ReactiveProperty<T>& property, Reading& reading) {
    T value = property.Value();
    Codec<T>::Read(json, value, reading);
    if (reading.ReplacesRecords()) {
      property = ReactiveProperty<T>(std::move(value));
    } else {
      property.SetValue(std::move(value));
    }
  }
  static void Write(JsonWriter& json, const ReactiveProperty<T>& property, Writing& writing) {
    Codec<T>::Write(json, property.Value(), writing);
  }
  static void Copy(const ReactiveProperty<T>& from, ReactiveProperty<T>& to,
                   const Copying& copying) {
    T value{};
    Codec<T>::Copy(from.Value(), value, copying);
    to.SetValue(std::move(value));
  }
};

}  // namespace Runtime
