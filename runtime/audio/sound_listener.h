#pragma once

#include "runtime/world/component.h"

namespace Runtime {

/// Sounds are heard from the first running one's object; without one, from the main camera.
class SoundListener : public Component {};

}  // namespace Runtime
