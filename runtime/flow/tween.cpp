/*
 * Plays changes over time, alone or in sequences. A pass of the tweens phase advances the live
 * states: the stopwatch gives a time, Seek checks it against the end, ShowMoment turns it into a
 * lap and a progress, and a step function or the parts of a sequence show that. Parts stay in the
 * live list, but Advance skips them, since their sequence seeks them. Copies of a handle share one
 * state, so the chained settings change it in place.
 */
#include "runtime/flow/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "runtime/base/errors.h"
#include "runtime/flow/activity_list.h"
#include "runtime/flow/stopwatch.h"
#include "runtime/world/frame_loop.h"

namespace Runtime {

// Either a single change, whose `begin` makes its step, or a sequence, which has parts and no
// `begin`. `seconds` is the length of one lap; in a sequence it grows with each part.
class Tween::State : public Activity {
 public:
  State(Owner owner, Ref<Object> target, float seconds, std::function<Step()> begin)
      : owner(owner), target(target), seconds(std::max(seconds, 0.0f)), begin(std::move(begin)) {}

  double TotalSeconds() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : seconds * loops;
  }

  void Advance() {
    if (isPart || isPaused || !stopwatch.Tick()) return;
    bool hasStepped = false;
    owner.Guard([&] {
      Seek(stopwatch.elapsed);
      hasStepped = true;
    });
    // A step that throws leaves hasStepped false, so the tween ends instead of failing again each
    // frame. The end is checked after the completion calls, because a Restart in one of them
    // clears it.
    if (isAtEnd || !hasStepped) End();
  }

  /// Shows the moment `time` after the start, and makes the completion calls on reaching the end.
  void Seek(double time) {
    if (HasEnded()) return;
    const bool wasAtEnd = isAtEnd;
    isAtEnd = Time::HasReached(time, TotalSeconds());
    // Completion calls come once per arrival; Restart and Rewind clear isAtEnd and so allow them
    // again.
    if (wasAtEnd && isAtEnd) return;

    hasBegun = true;
    ShowMoment(time);
    // By index, since a call may add another.
    for (std::size_t index = 0; isAtEnd && !HasEnded() && index < completions.size(); ++index) {
      // Calls a copy, since the call may add to the list or end the tween, which clears it.
      owner.Guard(std::function(completions[index]));
    }
  }

  Owner owner;
  Ref<Object> target;
  double seconds;
  std::function<Step()> begin;  ///< Empty in a sequence.
  std::vector<std::shared_ptr<State>> parts;
  std::vector<std::function<void()>> completions;
  Stopwatch stopwatch;
  Ease ease = kDefaultEase;
  Looping looping = Looping::FromStart;
  int loops = 1;
  bool isPart = false;
  bool isPaused = false;
  bool isAtEnd = false;

 private:
  // With laps of 2 seconds going back and forth, time 3.5 is 1.75 laps: lap 1, progress 0.75,
  // shown backwards as 0.25. At the end, the last lap is kept with progress 1, where rounding down
  // would begin a new lap.
  void ShowMoment(double time) {
    const double laps = seconds > 0 ? time / seconds : 0;
    const double lap = isAtEnd ? loops - 1 : std::floor(laps);
    const double progress = isAtEnd ? 1 : laps - lap;
    const bool isBackwards = looping == Looping::BackAndForth && std::fmod(lap, 2) == 1;

    // No frame falls exactly on the end of a lap, but a sequence's last part has to get there.
    if (std::exchange(shownLap, lap) < lap && !begin) {
      if (looping == Looping::FromStart || isBackwards) ShowParts(seconds);
      // Rewinding the parts lets them play, and make their completion calls, again in the new lap.
      if (looping == Looping::FromStart) RewindParts();
    }
    Show(isBackwards ? 1 - progress : progress);
  }

  void Show(double progress) {
    if (!begin) return ShowParts(progress * seconds);
    // Made once and kept, so later laps and restarts set out from the same value.
    if (!step) step = begin();
    step(Eased(ease, static_cast<float>(progress)));
  }

  // With parts of 1 and 2 seconds, time 1.5 takes the first to its end and the second to 0.5; back
  // at 0.5, the second is rewound and the first shown at 0.5. Undoing the last first leaves the
  // earliest starting value where parts change the same thing.
  void ShowParts(double time) {
    // Parts that lie ahead again are undone, the last first, before the others are shown.
    double start = seconds;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
      start -= (*part)->TotalSeconds();
      if (!Time::HasReached(time, start)) (*part)->Rewind();
    }
    start = 0;
    for (std::size_t index = 0; index < parts.size() && Time::HasReached(time, start); ++index) {
      parts[index]->Seek(std::max(time - start, 0.0));
      start += parts[index]->TotalSeconds();
    }
  }

  void Rewind() {
    if (!hasBegun || HasEnded()) return;
    hasBegun = isAtEnd = false;
    if (begin) return Show(0);
    RewindParts();
  }

  void RewindParts() {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) (*part)->Rewind();
  }

  void OnEnd() override {
    for (const auto& part : parts) part->End();
    // A completion call may hold a handle to this very tween.
    completions.clear();
  }

  Step step;
  double shownLap = 0;
  bool hasBegun = false;
};

struct Tween::LiveTweens : ActivityList<State> {
  LiveTweens() {
    FrameLoop::AddStep(FramePhase::Tweens, [this] { Pass(std::mem_fn(&State::Advance)); });
  }
};

Tween::Tween(Owner owner, Ref<Object> target, float seconds, std::function<Step()> begin)
    : state(std::make_shared<State>(owner, target, seconds, std::move(begin))) {
  Run::Get<LiveTweens>().Add(state);
  owner.Own(*this);
  if (target) target->Own(*this);
}

Tween Tween::Sequence(Owner owner) { return {owner, nullptr, 0, nullptr}; }

Tween Tween::WithEase(Ease ease) const {
  if (IsAlive()) state->ease = ease;
  return *this;
}

Tween Tween::WithLoops(int count, Looping looping) const {
  if (count < 1 && count != kForever) {
    throw ArgumentOutOfRangeError("count", "A tween plays at least once");
  }
  if (IsAlive()) {
    state->loops = count;
    state->looping = looping;
  }
  return *this;
}

Tween Tween::InRealTime() const {
  if (IsAlive()) state->stopwatch.clock = Clock::Real;
  return *this;
}

Tween Tween::Then(std::function<void()> action) const {
  if (IsAlive()) state->completions.push_back(std::move(action));
  return *this;
}

Tween Tween::Append(const Tween& part) const {
  if (!IsAlive() || !part.IsAlive()) return *this;
  if (state->begin) throw InvalidOperationError("Only a sequence takes parts");
  if (part.state->loops == kForever) {
    throw ArgumentError("part", "A part of a sequence has to end");
  }
  part.state->isPart = true;
  state->parts.push_back(part.state);
  // The part's length is added once, here, so its loops have to be set before: 2 seconds with 3
  // loops add 6.
  state->seconds += part.state->TotalSeconds();
  return *this;
}

bool Tween::IsAlive() const { return state && !state->HasEnded(); }

void Tween::Pause() const {
  if (IsAlive()) state->isPaused = true;
}

void Tween::Restart() const {
  if (!IsAlive()) return;
  // Only the clock is kept. Elapsed time returns to 0 and the start frame becomes this one, so the
  // first step comes in a later frame.
  state->stopwatch = {state->stopwatch.clock};
  state->isPaused = state->isAtEnd = false;
}

void Tween::Complete() const {
  if (!IsAlive()) return;
  // Keeps the state alive, since a completion call may drop the handle that this runs on.
  const std::shared_ptr<State> held = state;
  if (held->loops != kForever) held->Seek(held->TotalSeconds());
  held->End();
}

void Tween::Stop() const { Disposable(state).Dispose(); }

Tween::operator Disposable() const { return Disposable(state); }

void Tween::StopAllOf(const Ref<Object>& target) { ForEachOf(target, &Tween::Stop); }
void Tween::CompleteAllOf(const Ref<Object>& target) { ForEachOf(target, &Tween::Complete); }

void Tween::ForEachOf(const Ref<Object>& target, void (Tween::*action)() const) {
  if (!target) return;
  // Gathered first, because completion calls may make or end tweens while the live list is being
  // walked.
  std::vector<Tween> matching;
  for (const auto& state : Run::Get<LiveTweens>().All()) {
    if (state->target.Handle() == target.Handle() && !state->isPart) {
      matching.push_back(Tween(state));
    }
  }
  for (const Tween& tween : matching) (tween.*action)();
}

}  // namespace Runtime
