/*
 * Keeps one value per type for the length of a run, in slots for fast lookup and in a list that
 * owns the values in order of making.
 */
#include "runtime/base/run.h"

#include "runtime/base/errors.h"

namespace Runtime {

Run::Run() {
  if (current) throw InvalidOperationError("Only one Application can exist at a time");
  current = this;
}

Run::~Run() {
  while (!values.empty()) {
    // The slot is cleared before the value dies at the end of this pass, so a destructor can still
    // find older values but not itself.
    auto [slot, value] = std::move(values.back());
    values.pop_back();
    slots[slot] = nullptr;
  }
  current = nullptr;
}

std::size_t Run::NextSlot() {
  static std::atomic<std::size_t> taken = 0;
  const std::size_t slot = taken++;
  if (slot >= kSlotCount) throw InvalidOperationError("Too many kinds of value for one run");
  return slot;
}

Run& Run::Current() {
  if (!current) throw InvalidOperationError("There is no Application");
  return *current;
}

void Run::Store(std::size_t slot, std::shared_ptr<void> value) {
  // Get already holds this lock when it calls Store, so the mutex has to be recursive.
  const std::lock_guard lock(mutex);
  slots[slot].store(value.get(), std::memory_order_release);
  values.emplace_back(slot, std::move(value));
}

}  // namespace Runtime
