/*
 * Runs a callback at once if its condition holds, or else leaves it to a task that belongs to the
 * run.
 */
#include "framework/core/utilities/kez_async_task_util.h"

#include <utility>

namespace Kezmo::AsyncTask::Utils::KezAsyncTaskUtil {

using namespace Runtime;

namespace {

// Takes the functions by value, since the coroutine outlives the call that started it and
// references would dangle.
Task<> ExecuteWhen(std::function<bool()> predicate, std::function<void()> execute,
                   TaskPhase timing) {
  co_await Wait::Until(predicate, timing);
  execute();
}

}  // namespace

bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute,
                        TaskPhase timing, const CancellationToken& cancellationToken) {
  // The token plays no part here: even a cancelled one doesn't stop the immediate call.
  if (predicate()) {
    execute();
    return true;
  }
  Tasks::Start(Owner::TheRun(), ExecuteWhen(std::move(predicate), std::move(execute), timing),
               cancellationToken);
  return false;
}

}  // namespace Kezmo::AsyncTask::Utils::KezAsyncTaskUtil
