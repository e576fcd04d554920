/*
 * Runs coroutines from the frame loop. When a coroutine awaits a Wait, that Wait parks itself and
 * the coroutine's handle in the runner, and passes of the matching phase poll it until it is over.
 * An awaited task takes over the runner of the task awaiting it, so one runner serves the whole
 * chain and resumes the innermost coroutine.
 */
#include "runtime/flow/task.h"

#include "runtime/flow/activity_list.h"
#include "runtime/world/frame_loop.h"
#include "runtime/world/scene_object.h"

namespace Runtime {

/// Drives one started task, and the tasks that it awaits.
class TaskRunner : public Activity {
 public:
  TaskRunner(Owner owner, Task<> started) : owner(owner), task(std::move(started)) {
    task->handle.promise().runner = this;
    parked = task->handle;
  }

  // The Wait lives in the suspended coroutine's frame, so the pointer holds only until that
  // coroutine resumes or is destroyed.
  void Park(std::coroutine_handle<> waiting, Wait& reason) {
    parked = waiting;
    wait = &reason;
  }

  void Begin() {
    // Enlisting may already have ended the runner, as on an inactive object; then nothing of the
    // task runs.
    if (!HasEnded()) ResumeWhen([] { return true; });
  }

  void Poll(TaskPhase phase) {
    if (wait && wait->phase == phase) ResumeWhen([this] { return wait->IsOver(); });
  }

 private:
  template <class Condition>
  void ResumeWhen(Condition isDue) {
    // Raised before the condition is asked, as that too may end this task: destroying the frame
    // then would destroy the condition while it runs.
    isExecuting = true;
    if (isDue() && !HasEnded()) {
      // Cleared first, since the coroutine may park on its next Wait before resume returns.
      wait = nullptr;
      parked.resume();
    }
    isExecuting = false;

    if (task->handle.done()) {
      owner.Guard([this] { task->await_resume(); });
      End();
    }
    if (HasEnded()) task.reset();
  }

  void OnEnd() override {
    // A task that ends itself keeps its variables until it next waits.
    if (!isExecuting) task.reset();
  }

  Owner owner;
  std::optional<Task<>> task;
  std::coroutine_handle<> parked;
  Wait* wait = nullptr;
  bool isExecuting = false;
};

namespace {

struct LiveTasks : ActivityList<TaskRunner> {
  LiveTasks() {
    PollIn(FramePhase::Tasks, TaskPhase::Frame);
    PollIn(FramePhase::PhysicsStep, TaskPhase::PhysicsStep);
    PollIn(FramePhase::AfterFrame, TaskPhase::AfterFrame);
  }

  void PollIn(FramePhase when, TaskPhase phase) {
    FrameLoop::AddStep(
        when, [this, phase] { Pass([phase](TaskRunner& runner) { runner.Poll(phase); }); });
  }
};

std::shared_ptr<TaskRunner> Enlist(Owner owner, Task<> task) {
  auto runner = std::make_shared<TaskRunner>(owner, std::move(task));
  Run::Get<LiveTasks>().Add(runner);
  owner.Own(Disposable(runner));
  return runner;
}

}  // namespace

Wait Wait::NextFrame(TaskPhase phase) {
  return {[frame = Time::FrameCount()] { return Time::FrameCount() != frame; }, phase};
}

Wait Wait::Seconds(float seconds, Clock clock) {
  // Tick is false in the starting frame, so even 0 seconds last until a later one.
  return Until([seconds, stopwatch = Stopwatch{clock}]() mutable {
    return stopwatch.Tick() && stopwatch.HasReached(seconds);
  });
}

void Wait::Park(TaskRunner& runner, std::coroutine_handle<> waiting) {
  runner.Park(waiting, *this);
}

bool Wait::IsOver() {
  try {
    return condition();
  } catch (...) {
    // Counts as over, so that the coroutine resumes and await_resume throws this at the co_await.
    error = std::current_exception();
    return true;
  }
}

Disposable Tasks::Start(Owner owner, Task<> task, const CancellationToken& cancellation) {
  const auto runner = Enlist(owner, std::move(task));
  cancellation.Own(Disposable(runner));
  runner->Begin();
  return Disposable(runner);
}

Disposable Tasks::StartRoutine(Owner owner, SceneObject& object, Routine routine) {
  const auto runner = Enlist(owner, std::move(routine));
  object.OwnWhileActive(Disposable(runner));
  runner->Begin();
  return Disposable(runner);
}

}  // namespace Runtime
