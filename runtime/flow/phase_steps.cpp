/*
 * Keeps one list of steps per frame phase, and hooks a phase into the frame loop when its first
 * step is added. A pass calls the steps in the list, each under its owner's guard.
 */
#include "runtime/flow/phase_steps.h"

#include <map>

#include "runtime/flow/activity_list.h"

namespace Runtime::PhaseSteps {
namespace {

struct Step : Activity {
  Step(Owner owner, std::function<void()> action) : owner(owner), action(std::move(action)) {}

  Owner owner;
  std::function<void()> action;
};

class LiveSteps {
 public:
  ActivityList<Step>& Of(FramePhase phase) {
    const auto [entry, isNew] = lists.try_emplace(phase);
    ActivityList<Step>& steps = entry->second;
    // Hooked in once per phase. The closure may refer to the list, since std::map does not move
    // its entries when others are added.
    if (isNew) {
      FrameLoop::AddStep(
          phase, [&steps] { steps.Pass([](Step& step) { step.owner.Guard(step.action); }); });
    }
    return steps;
  }

 private:
  std::map<FramePhase, ActivityList<Step>> lists;
};

}  // namespace

Disposable Add(Owner owner, FramePhase phase, std::function<void()> step) {
  const auto activity = std::make_shared<Step>(owner, std::move(step));
  Run::Get<LiveSteps>().Of(phase).Add(activity);
  return owner.Own(Disposable(activity));
}

}  // namespace Runtime::PhaseSteps
