/*
 * Counts game time for single and repeating calls. After and Every both go through Start, which
 * lists the timer for the pass of the timers phase and hands it to its owner; Advance then counts
 * the time and makes the call.
 */
#include "runtime/flow/timers.h"

#include <cmath>

#include "runtime/flow/activity_list.h"
#include "runtime/flow/stopwatch.h"
#include "runtime/world/frame_loop.h"

namespace Runtime::Timers {
namespace {

class Timer : public Activity {
 public:
  Timer(Owner owner, float seconds, bool repeats, std::function<void()> action)
      : owner(owner), seconds(seconds), repeats(repeats), action(std::move(action)) {}

  void Advance() {
    if (!stopwatch.Tick() || !stopwatch.HasReached(seconds)) return;
    // A single call has ended before its action runs. A period of 0 has no remainder to carry, as
    // fmod by 0 gives NaN.
    if (!repeats) {
      End();
    } else if (seconds > 0) {
      // Carrying the remainder keeps the rate the same at any frame rate.
      stopwatch.elapsed = std::fmod(stopwatch.elapsed - seconds, seconds);
    }
    owner.Guard(action);
  }

 private:
  Owner owner;
  float seconds;
  bool repeats;
  std::function<void()> action;
  Stopwatch stopwatch;
};

struct LiveTimers : ActivityList<Timer> {
  LiveTimers() {
    FrameLoop::AddStep(FramePhase::Timers, [this] { Pass(std::mem_fn(&Timer::Advance)); });
  }
};

Disposable Start(Owner owner, float seconds, bool repeats, std::function<void()> action) {
  const auto timer = std::make_shared<Timer>(owner, seconds, repeats, std::move(action));
  Run::Get<LiveTimers>().Add(timer);
  return owner.Own(Disposable(timer));
}

}  // namespace

Disposable After(Owner owner, float seconds, std::function<void()> action) {
  return Start(owner, seconds, /*repeats=*/false, std::move(action));
}

Disposable Every(Owner owner, float period, std::function<void()> action) {
  return Start(owner, period, /*repeats=*/true, std::move(action));
}

}  // namespace Runtime::Timers
