#pragma once

#include <atomic>

namespace Kezmo::Systems::FireSystem::Model {

/// A value that two threads use without a lock. Each access is whole, and orders nothing else.
template <class T>
class Relaxed {
 public:
  Relaxed(T initial = {}) : value(initial) {}
  Relaxed(const Relaxed& other) : value(other) {}

  Relaxed& operator=(const Relaxed& other) { return *this = T(other); }
  Relaxed& operator=(T newValue) {
    value.store(newValue, std::memory_order_relaxed);
    return *this;
  }

  operator T() const { return value.load(std::memory_order_relaxed); }

  T Exchange(T newValue) { return value.exchange(newValue, std::memory_order_relaxed); }

  /// Stores `change(value)`, and starts over when the other thread wrote in between.
  template <class Change>
  void Update(Change change) {
    T seen = *this;
    while (!value.compare_exchange_weak(seen, change(seen), std::memory_order_relaxed)) {
    }
  }

 private:
  std::atomic<T> value;
};

}  // namespace Kezmo::Systems::FireSystem::Model
