#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/world/owner.h"

namespace Runtime {

/// The part of a stream that does not depend on what it carries.
class SubscriberList : public std::enable_shared_from_this<SubscriberList> {
 public:
  class Subscriber : public Activity {
   public:
    Subscriber(Owner owner, std::function<void()> onCompleted)
        : owner(owner), onCompleted(std::move(onCompleted)) {}

    const Owner owner;

   private:
    friend class SubscriberList;
    void OnEnd() override;

    std::function<void()> onCompleted;
    std::weak_ptr<SubscriberList> list;
  };

  Disposable Add(std::shared_ptr<Subscriber> subscriber);
  void Complete();

  /// Visits those that were subscribed at the call and still are when their turn comes.
  template <class Visit>
  void ForEach(Visit&& visit) {
    const Delivery delivery(*this);
    // By index, since a handler may subscribe and so move the list.
    for (std::size_t index = 0, count = subscribers.size(); index < count; ++index) {
      Subscriber& subscriber = *subscribers[index];
      if (!subscriber.HasEnded()) visit(subscriber);
    }
  }

 private:
  /// Keeps the list alive, locked and unswept while handlers run.
  class Delivery {
   public:
    explicit Delivery(SubscriberList& subscribers);
    ~Delivery();

   private:
    std::shared_ptr<SubscriberList> list;
  };

  std::recursive_mutex mutex;
  std::vector<std::shared_ptr<Subscriber>> subscribers;
  std::size_t endedCount = 0;
  int deliveryDepth = 0;
  bool isCompleted = false;
};

/// The side of a stream that subscribers see.
template <class... Values>
class Observable {
 public:
  /// Calls `handler` with every later value, until `owner` is destroyed or the result is disposed.
  /// A handler that has no use for the values may take no arguments.
  template <class Handler>
  Disposable Subscribe(Owner owner, Handler handler, std::function<void()> onCompleted = {}) const {
    auto subscriber = std::make_shared<Subscriber>(owner, std::move(onCompleted));
    if constexpr (std::is_invocable_v<Handler&, Values...>) {
      subscriber->handler = std::move(handler);
    } else {
      subscriber->handler = [handler = std::move(handler)](Values...) mutable { handler(); };
    }
    return list->Add(std::move(subscriber));
  }

 protected:
  struct Subscriber : SubscriberList::Subscriber {
    using SubscriberList::Subscriber::Subscriber;
    std::function<void(Values...)> handler;
  };

  std::shared_ptr<SubscriberList> list = std::make_shared<SubscriberList>();
};

/// Delivers values at once, in subscription order, one delivery at a time. A handler may subscribe,
/// unsubscribe, emit again or destroy anything. A copy of a stream is the same stream.
template <class... Values>
class Stream : public Observable<Values...> {
 public:
  /// An exception from a handler ends the delivery and reaches the caller.
  void Emit(Values... values) const {
    this->list->ForEach([&](SubscriberList::Subscriber& subscriber) {
      static_cast<Subscriber&>(subscriber).handler(values...);
    });
  }

  /// An exception from a handler is logged with its owner's name, and the others still run.
  void EmitGuarded(Values... values) const {
    this->list->ForEach([&](SubscriberList::Subscriber& subscriber) {
      subscriber.owner.Guard([&] { static_cast<Subscriber&>(subscriber).handler(values...); });
    });
  }

  /// Tells every subscriber, also later ones, that nothing more will come.
  void Complete() const { this->list->Complete(); }

 private:
  using Subscriber = typename Observable<Values...>::Subscriber;
};

}  // namespace Runtime
