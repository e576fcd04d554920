#pragma once

#include <functional>

#include "runtime/world/frame_loop.h"
#include "runtime/world/owner.h"

/// Work that one object does in a phase for which components have no hook.
namespace Runtime::PhaseSteps {

/// Calls `step` in every later pass of `phase`, until the result is disposed or `owner` is
/// destroyed. An exception that leaves it is logged.
Disposable Add(Owner owner, FramePhase phase, std::function<void()> step);

}  // namespace Runtime::PhaseSteps
