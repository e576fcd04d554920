#include "framework/core/utilities/observable_disable_trigger.h"

#include "runtime/base/errors.h"

namespace Kezmo::Reactive::Triggers {

using namespace Runtime;

Observable<> ObservableDisableTrigger::OnDisableAsObservable() {
  return onDisable ? *onDisable : onDisable.emplace();
}

void ObservableDisableTrigger::OnValidate() {
  if (IsSecond()) throw InvalidOperationError("An object has at most one ObservableDisableTrigger");
}

void ObservableDisableTrigger::OnCreate() {
  // One that code adds is never validated.
  if (IsSecond()) Destroy();
  OnValidate();
}

void ObservableDisableTrigger::OnDisable() {
  if (onDisable) onDisable->EmitGuarded();
}

void ObservableDisableTrigger::OnDestroy() {
  if (onDisable) onDisable->Complete();
}

}  // namespace Kezmo::Reactive::Triggers
