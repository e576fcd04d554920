#include "framework/core/utilities/observable_disable_trigger.h"

#include "runtime/base/errors.h"

namespace Kezmo::Reactive::Triggers {

using namespace Runtime;

namespace {

/// Completes a stream when it ends.
class Completion : public Activity {
 public:
  Completion(Owner owner, Stream<> stream) : owner(owner), stream(stream) {}

 private:
  void OnEnd() override {
    owner.Guard([this] { stream.Complete(); });
  }

  Owner owner;
  Stream<> stream;
};

}  // namespace

Observable<> ObservableDisableTrigger::OnDisableAsObservable() {
  // A trigger whose object was never active gets no OnDestroy.
  if (!onDisable) Own(Disposable(std::make_shared<Completion>(this, onDisable.emplace())));
  return *onDisable;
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
