#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

#include "runtime/world/owner.h"

namespace Runtime {

/// A thread that does its job once each time it is woken. The job must leave scene objects and
/// assets alone. An exception that leaves it is logged, and ends the thread.
class Worker {
 public:
  using Job = std::function<void(std::stop_token)>;

  explicit Worker(Job job);
  /// Asks the job to stop, and waits for it.
  ~Worker();

  /// Never waits. However often it is called during the job, the job is done once more.
  void Wake();
  /// The thread ends once the job under way, if any, returns.
  void RequestStop() { thread.request_stop(); }
  bool IsRunning() const;
  /// Whether a job is under way or due.
  bool IsBusy() const;

  /// Blocks until no worker of the run is busy. For whatever steps the frames faster than the
  /// clock, and would otherwise leave the workers behind.
  static void WaitForAll();

 private:
  struct Crew;

  void Serve(const Job& job, std::stop_token stop);
  bool AwaitWake(std::stop_token stop);

  std::shared_ptr<Crew> crew;
  bool isDue = false;
  bool isWorking = false;
  bool hasEnded = false;
  std::jthread thread;  ///< Last, so that the rest is there for as long as it runs.
};

namespace Workers {

/// Does `work` once on a thread of its own, then calls `onDone` on the main thread, or else logs
/// what `work` threw. When the owner or the result ends first, it asks `work` to stop and waits.
Disposable Start(Owner owner, Worker::Job work, std::function<void()> onDone);

}  // namespace Workers
}  // namespace Runtime
