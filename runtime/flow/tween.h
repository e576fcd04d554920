#pragma once

#include <functional>
#include <memory>

#include "runtime/flow/ease.h"
#include "runtime/world/owner.h"

namespace Runtime {

enum class Looping {
  FromStart,
  BackAndForth,
};

/// A handle to a change over time. It runs from the frame after it was made, takes its starting
/// value then, and ends with its owner or its target. Dropping the handle ends nothing, and a
/// handle that is empty or has ended ignores every call. Tweens are made with Tweens::Animate.
class Tween {
 public:
  /// Sets the value for a progress from 0 to 1, or a little beyond with an overshooting ease.
  using Step = std::function<void(float progress)>;
  static constexpr int kForever = -1;

  Tween() = default;
  /// `begin` is called at the first step, to read where the change starts from.
  Tween(Owner owner, Ref<Object> target, float seconds, std::function<Step()> begin);
  /// An empty sequence. It plays what is appended to it, one after the other.
  static Tween Sequence(Owner owner);

  Tween WithEase(Ease ease) const;
  /// Plays it `count` times in all.
  Tween WithLoops(int count, Looping looping = Looping::FromStart) const;
  /// Lets it run on, whatever the time scale.
  Tween InRealTime() const;
  /// Adds a call after the last step. One that calls Restart keeps the tween alive.
  Tween Then(std::function<void()> action) const;
  /// Makes a new tween the next part of this sequence, which drives it from now on.
  Tween Append(const Tween& part) const;

  bool IsAlive() const;
  void Pause() const;
  /// Plays it from its beginning, also when it is paused.
  void Restart() const;
  /// Jumps to the end, makes the completion calls and ends it. One that loops for ever just ends.
  void Complete() const;
  /// Ends it where it is, with no completion call.
  void Stop() const;

  operator Disposable() const;

  /// Stop, or Complete, for every tween of that target.
  static void StopAllOf(const Ref<Object>& target);
  static void CompleteAllOf(const Ref<Object>& target);

 private:
  class State;
  struct LiveTweens;

  explicit Tween(std::shared_ptr<State> state) : state(std::move(state)) {}
  static void ForEachOf(const Ref<Object>& target, void (Tween::*action)() const);

  std::shared_ptr<State> state;
};

}  // namespace Runtime
