#pragma once

#include <functional>

#include "runtime/flow/task.h"

namespace Kezmo::AsyncTask::Utils::KezAsyncTaskUtil {

/// Calls `execute` now if `predicate` holds, and returns whether it did. Otherwise it is called in
/// the first pass of `timing` in which the predicate holds, and an exception is logged. Only the
/// token ends that wait, no scene load does: let the two functions hold a Ref, not `this`.
bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute,
                        Runtime::TaskPhase timing = Runtime::TaskPhase::Frame,
                        const Runtime::CancellationToken& cancellationToken = {});

}  // namespace Kezmo::AsyncTask::Utils::KezAsyncTaskUtil
