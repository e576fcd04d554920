#pragma once

#include <functional>

namespace Runtime {

/// Calls `work` once with each number below `count`, in any order and on several cores at once, and
/// returns when all are done. `work` must not throw.
void ForEachInParallel(int count, const std::function<void(int)>& work);

}  // namespace Runtime
