#pragma once

#include <memory>

#include "runtime/base/disposable.h"

namespace Runtime {

/// Lets someone other than its owner end a task. An empty token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const { return state && state->isCancelled; }

  /// Makes an activity end with the cancellation, so at once if that has happened.
  void Own(const Disposable& activity) const {
    if (state) state->activities.Add(activity);
  }

 private:
  friend class CancellationSource;

  struct State {
    bool isCancelled = false;
    CompositeDisposable activities;
  };

  std::shared_ptr<State> state;
};

class CancellationSource {
 public:
  CancellationSource() { token.state = std::make_shared<CancellationToken::State>(); }

  const CancellationToken& Token() const { return token; }

  void Cancel() const {
    const auto state = token.state;
    state->isCancelled = true;
    state->activities.Dispose();
  }

 private:
  CancellationToken token;
};

}  // namespace Runtime
