#pragma once

#include "runtime/input/input.h"
#include "runtime/world/stream.h"

namespace Runtime {

struct Finger : Touch {
  /// `delta` as it would be on a screen of the reference size.
  Vector2 scaledMovement;
};

/// The touches as events, delivered at the start of the frame, wherever on the screen they are.
namespace Fingers {

const Observable<const Finger&>& OnDown();
/// In every frame from the one of the press to the last before the release.
const Observable<const Finger&>& OnUpdate();
/// Also for a touch that was cancelled.
const Observable<const Finger&>& OnUp();

}  // namespace Fingers
}  // namespace Runtime
