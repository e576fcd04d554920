#pragma once

#include <string>
#include <utility>

#include "runtime/base/disposable.h"
#include "runtime/base/log.h"
#include "runtime/reflect/ref.h"

namespace Runtime {

/// What a timer, tween, task or subscription ends with: usually `this`, else any other object.
class Owner {
 public:
  Owner(const Object& object) : handle(object.GetHandle()) {}
  Owner(const Object* object) : Owner(*object) {}
  template <class T>
  Owner(const Ref<T>& object) : Owner(*Ref<Object>(object.Handle())) {}

  /// For the rare thing that is meant to last as long as the Application.
  static Owner TheRun() { return {}; }

  /// Makes the activity end with this owner, and hands it back.
  Disposable Own(Disposable activity) const;

  /// Calls `action`. An exception that leaves it is logged with this owner's name.
  template <class Action>
  void Guard(Action&& action) const {
    try {
      std::forward<Action>(action)();
    } catch (...) {
      Log::CurrentException(LogName());
    }
  }

  /// Ends what TheRun owns. The Application does this as it goes.
  static void EndTheRun();

 private:
  Owner() = default;
  std::string LogName() const;

  ObjectHandle handle;
};

}  // namespace Runtime
