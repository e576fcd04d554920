/*
 * Ends the activities behind the handles it holds. Handles leave the holder before they are ended,
 * so that an activity's end may use the holder again.
 */
#include "runtime/base/disposable.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Runtime {

void CompositeDisposable::Add(Disposable disposable) {
  if (disposed) return disposable.Dispose();

  // Sweeps only when full: 8 handles, 3 of them ended, leave 5 and room for 10.
  if (held.size() == held.capacity()) {
    std::erase_if(held, std::mem_fn(&Disposable::IsDisposed));
    held.reserve(2 * held.size());
  }
  held.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
  for (const Disposable& disposable : std::exchange(held, {})) disposable.Dispose();
}

void CompositeDisposable::Dispose() {
  // Set first, so that whatever is added during Clear ends at once.
  disposed = true;
  Clear();
}

int CompositeDisposable::Count() const {
  return static_cast<int>(std::ranges::count(held, false, &Disposable::IsDisposed));
}

void SerialDisposable::Set(Disposable disposable) {
  if (disposed) return disposable.Dispose();
  std::exchange(held, std::move(disposable)).Dispose();
}

void SerialDisposable::Dispose() {
  // Must come first: once disposed is set, Set leaves held alone.
  Clear();
  disposed = true;
}

}  // namespace Runtime
