#pragma once

#include <functional>
#include <utility>

#include "runtime/flow/task.h"
#include "runtime/flow/timers.h"
#include "runtime/flow/tweens.h"
#include "runtime/world/component.h"
#include "runtime/world/scene_object.h"

namespace Runtime {

/// The base of the components that the floors above write. Whatever one starts with these members
/// ends with it, so its call-backs may capture `this`. For another owner, see Timers, Tweens and
/// Tasks.
class Script : public Component {
 protected:
  Disposable After(float seconds, std::function<void()> action) {
    return Timers::After(this, seconds, std::move(action));
  }

  Disposable Every(float period, std::function<void()> action) {
    return Timers::Every(this, period, std::move(action));
  }

  Disposable EveryFrame(std::function<void()> action) {
    return Timers::EveryFrame(this, std::move(action));
  }

  /// `Animate(GetTransform()).Scale(2, 0.25f).Then(...)`
  template <class Target>
  auto Animate(Target&& target) {
    return Tweens::Animate(this, target);
  }

  Disposable StartTask(Task<> task) { return Tasks::Start(this, std::move(task)); }

  /// Unlike the rest, a routine also ends when the object is deactivated.
  Disposable StartRoutine(Routine routine) {
    return Tasks::StartRoutine(this, GetObject(), std::move(routine));
  }

  /// The first T on this component's object; false when there is none.
  template <class T>
  Ref<T> Find() const {
    return GetObject().template Find<T>();
  }

  /// `cache` when it is set, else the first T on this component's object, which it then remembers.
  template <class T>
  Ref<T> FindOnce(Ref<T>& cache) const {
    if (!cache) cache = Find<T>();
    return cache;
  }
};

}  // namespace Runtime
