/*
 * Keeps a stream's subscribers and ends them. Each operation opens a Delivery, and these may nest,
 * since the mutex is recursive. Ended subscribers stay listed until the outermost Delivery closes,
 * so the indices of a running loop hold.
 */
#include "runtime/world/stream.h"

namespace Runtime {

void SubscriberList::Subscriber::OnEnd() {
  if (const auto subscribed = list.lock()) {
    const Delivery delivery(*subscribed);
    ++subscribed->endedCount;
  }
}

Disposable SubscriberList::Add(std::shared_ptr<Subscriber> subscriber) {
  const Delivery delivery(*this);
  if (isCompleted) {
    if (subscriber->onCompleted) subscriber->onCompleted();
    return {};
  }
  // Linked and listed before Own, which disposes the activity at once if its owner is gone; OnEnd
  // needs the link to count it.
  subscriber->list = weak_from_this();
  subscribers.push_back(subscriber);
  return subscriber->owner.Own(Disposable(subscriber));
}

void SubscriberList::Complete() {
  const Delivery delivery(*this);
  isCompleted = true;
  ForEach([](Subscriber& subscriber) {
    subscriber.End();
    if (subscriber.onCompleted) subscriber.onCompleted();
  });
}

SubscriberList::Delivery::Delivery(SubscriberList& subscribers)
    : list(subscribers.shared_from_this()) {
  list->mutex.lock();
  ++list->deliveryDepth;
}

SubscriberList::Delivery::~Delivery() {
  // Sweeping only once half have ended keeps the cost of unsubscribing constant.
  if (--list->deliveryDepth == 0 && list->endedCount > list->subscribers.size() / 2) {
    // With ten subscribers, five ended ones stay, as 5 > 5 fails, and the sixth brings the sweep.
    std::erase_if(list->subscribers, [](const auto& subscriber) { return subscriber->HasEnded(); });
    list->endedCount = 0;
  }
  list->mutex.unlock();
}

}  // namespace Runtime
