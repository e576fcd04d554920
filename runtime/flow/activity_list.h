#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "runtime/base/disposable.h"

namespace Runtime {

/// The live timers, tweens or tasks of a run, oldest first.
template <class T>
class ActivityList {
 public:
  void Add(std::shared_ptr<T> activity) { activities.push_back(std::move(activity)); }

  /// Visits those that were there at the call and have not ended by their turn, then forgets the
  /// ended ones. A visit may add and end activities, but not start another pass.
  template <class Visit>
  void Pass(Visit visit) {
    for (std::size_t index = 0, count = activities.size(); index < count; ++index) {
      T& activity = *activities[index];
      if (!activity.HasEnded()) visit(activity);
    }
    std::erase_if(activities, [](const auto& activity) { return activity->HasEnded(); });
  }

  std::span<const std::shared_ptr<T>> All() const { return activities; }

 private:
  std::vector<std::shared_ptr<T>> activities;
};

}  // namespace Runtime
