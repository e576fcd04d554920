#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Runtime {

/// Holds everything that lasts for one run of the program, one value per type. The Application owns
/// the only Run; static fronts such as Log, Time and Preferences keep their state here, so that the
/// next Application starts clean. Values go in the reverse order of their making. Any thread may
/// ask for one.
class Run {
 public:
  /// Throws InvalidOperationError while another Run exists.
  Run();
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  /// The run's T, made on first use. Throws InvalidOperationError outside a run.
  template <class T>
  static T& Get() {
    if (T* value = Find<T>()) [[likely]] {
      return *value;
    }
    Run& run = Current();
    const std::lock_guard lock(run.mutex);
    if (!Find<T>()) run.Store(SlotOf<T>(), std::make_shared<T>());
    return *Find<T>();
  }

  /// The run's T, or null when none has been made or provided.
  template <class T>
  static T* Find() {
    if (!current) return nullptr;
    return static_cast<T*>(current->slots[SlotOf<T>()].load(std::memory_order_acquire));
  }

  /// Hands the run a piece of the outside world (a display, a vibrator) under its interface T.
  template <class T>
  static void Provide(std::shared_ptr<std::type_identity_t<T>> value) {
    Current().Store(SlotOf<T>(), std::move(value));
  }

 private:
  static constexpr std::size_t kSlotCount = 1024;

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  static std::size_t NextSlot();
  static Run& Current();
  void Store(std::size_t slot, std::shared_ptr<void> value);

  static inline Run* current = nullptr;

  std::recursive_mutex mutex;
  std::array<std::atomic<void*>, kSlotCount> slots{};
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> values;
};

}  // namespace Runtime
