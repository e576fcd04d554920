/*
 * Runs jobs on background threads that the main thread can poll or wait for. Each thread
 * alternates between AwaitWake, where it sleeps until it is due, and its job. The workers' flags
 * sit under one shared mutex, and one condition variable carries both wake-ups and news of
 * finished work. Start puts a one-time errand on top: its thread keeps what the work throws, and a
 * step of the Tasks phase ends the errand and reports.
 */
#include "runtime/flow/worker.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "runtime/flow/activity_list.h"
#include "runtime/world/frame_loop.h"

namespace Runtime {

/// The workers of a run. Its mutex guards their flags.
struct Worker::Crew : std::enable_shared_from_this<Crew> {
  std::mutex mutex;
  std::condition_variable_any changed;
  std::vector<const Worker*> workers;
};

Worker::Worker(Job job)
    : crew(Run::Get<Crew>().shared_from_this()),
      thread([this, job = std::move(job)](std::stop_token stop) { Serve(job, stop); }) {
  const std::lock_guard lock(crew->mutex);
  crew->workers.push_back(this);
}

// The lock goes at the end of this body, before the members. Then the thread, declared last, is
// stopped and joined first, while Serve can still take the mutex to finish; joining under the lock
// would deadlock.
Worker::~Worker() {
  const std::lock_guard lock(crew->mutex);
  std::erase(crew->workers, this);
}

void Worker::Wake() {
  const std::lock_guard lock(crew->mutex);
  // A flag set after the thread has ended would never be cleared, and WaitForAll would block for
  // good.
  isDue = !hasEnded;
  crew->changed.notify_all();
}

bool Worker::IsRunning() const {
  const std::lock_guard lock(crew->mutex);
  return !hasEnded;
}

bool Worker::IsBusy() const {
  const std::lock_guard lock(crew->mutex);
  return isDue || isWorking;
}

void Worker::WaitForAll() {
  Crew& crew = Run::Get<Crew>();
  std::unique_lock lock(crew.mutex);
  crew.changed.wait(lock, [&crew] {
    return std::ranges::none_of(
        crew.workers, [](const Worker* worker) { return worker->isDue || worker->isWorking; });
  });
}

void Worker::Serve(const Job& job, std::stop_token stop) {
  try {
    while (AwaitWake(stop)) job(stop);
  } catch (...) {
    Log::CurrentException();
  }
  const std::lock_guard lock(crew->mutex);
  isDue = isWorking = false;
  hasEnded = true;
  crew->changed.notify_all();
}

bool Worker::AwaitWake(std::stop_token stop) {
  std::unique_lock lock(crew->mutex);
  if (stop.stop_requested()) return false;
  isWorking = false;
  crew->changed.notify_all();
  crew->changed.wait(lock, stop, [this] { return isDue; });
  // Cleared before the job, so that a Wake during it makes the worker due again.
  isDue = false;
  isWorking = true;
  return !stop.stop_requested();
}

namespace Workers {
namespace {

class Errand : public Activity {
 public:
  Errand(Owner owner, Worker::Job work, std::function<void()> onDone)
      : owner(owner), onDone(std::move(onDone)) {
    worker.emplace([this, work = std::move(work)](std::stop_token stop) {
      try {
        work(stop);
      } catch (...) {
        error = std::current_exception();
      }
    });
    worker->Wake();
  }

  void ReportIfDone() {
    // The worker clears its flag under the mutex that IsBusy takes, so `error` is fully written
    // once this passes.
    if (worker->IsBusy()) return;
    // Taken out before the end, since OnEnd empties the member.
    const auto report = std::exchange(onDone, {});
    End();
    owner.Guard([&] {
      if (error) std::rethrow_exception(error);
      if (report) report();
    });
  }

 private:
  void OnEnd() override {
    worker.reset();
    onDone = {};
  }

  Owner owner;
  std::function<void()> onDone;
  std::exception_ptr error;
  std::optional<Worker> worker;
};

struct LiveErrands : ActivityList<Errand> {
  LiveErrands() {
    FrameLoop::AddStep(FramePhase::Tasks, [this] { Pass(std::mem_fn(&Errand::ReportIfDone)); });
  }
};

}  // namespace

Disposable Start(Owner owner, Worker::Job work, std::function<void()> onDone) {
  const auto errand = std::make_shared<Errand>(owner, std::move(work), std::move(onDone));
  Run::Get<LiveErrands>().Add(errand);
  return owner.Own(Disposable(errand));
}

}  // namespace Workers
}  // namespace Runtime
