#pragma once

#include <concepts>
#include <type_traits>

#include "framework/core/bus/kez_base_engine_event.h"
#include "runtime/base/run.h"
#include "runtime/world/stream.h"

namespace Kezmo::Reactive {

template <class T>
concept BusEvent = std::derived_from<T, Events::KezBaseEngineEvent> && !std::is_const_v<T>;

/// The run's event bus. Each exact type has a stream of its own, so a subscriber of a base class
/// hears nothing that is published under a derived one.
class KezMessageBus {
 public:
  /// `KezMessageBus::OnEvent<Hit>().Subscribe(this, [this](Hit& hit) { ... })`
  template <BusEvent T>
  static Runtime::Observable<T&> OnEvent() {
    return Runtime::Run::Get<Channel<T>>().stream;
  }

  /// Calls the subscribers in their order before it returns, so they can answer by writing into
  /// `evnt`. With no subscriber the event is dropped. A handler's exception reaches the caller.
  template <BusEvent T>
  static void Publish(T& evnt) {
    if (const auto* channel = Runtime::Run::Find<Channel<T>>()) channel->stream.Emit(evnt);
  }

  template <BusEvent T>
  static void Publish(T&& evnt) {
    Publish(evnt);
  }

 private:
  template <class T>
  struct Channel {
    Runtime::Stream<T&> stream;
  };
};

}  // namespace Kezmo::Reactive
