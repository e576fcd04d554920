/*
 * Hands out, as Observables, the three streams to which the current InputState emits the touches
 * in its list.
 */
#include "runtime/input/fingers.h"

#include "runtime/input/input_state.h"

namespace Runtime::Fingers {

const Observable<const Finger&>& OnDown() { return InputState::Current().fingerDown; }
const Observable<const Finger&>& OnUpdate() { return InputState::Current().fingerUpdate; }
const Observable<const Finger&>& OnUp() { return InputState::Current().fingerUp; }

}  // namespace Runtime::Fingers
