#pragma once

#include <optional>

#include "runtime/flow/script.h"
#include "runtime/world/stream.h"

namespace Kezmo::Reactive::Triggers {

/// Turns its own disabling into a stream. An object may have only one.
class ObservableDisableTrigger : public Runtime::Script {
 public:
  /// Completes when the trigger is destroyed.
  Runtime::Observable<> OnDisableAsObservable();

  void OnValidate() override;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool IsSecond() const { return Find<ObservableDisableTrigger>() != this; }

  std::optional<Runtime::Stream<>> onDisable;
};

}  // namespace Kezmo::Reactive::Triggers
