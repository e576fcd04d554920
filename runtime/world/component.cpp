/*
 * Turns changes in a component's enabled flag and its object's active state into hook calls and
 * HookSchedule entries. UpdateState compares the state that is due with the stored flags, so
 * calling it again with nothing changed runs no hook.
 */
#include "runtime/world/component.h"

#include "runtime/base/errors.h"
#include "runtime/world/hook_schedule.h"
#include "runtime/world/owner.h"
#include "runtime/world/world.h"

namespace Runtime {

std::string Component::LogName() const { return sceneObject->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == isEnabled) return;
  isEnabled = enabled;
  // Before creation only the flag is stored. OnCreate waits for the object to be active, not for
  // this flag.
  if (wasCreated) UpdateState();
}

void Component::Destroy() {
  if (this == objectTransform) {
    throw InvalidOperationError("A transform goes only with its object: " + LogName());
  }
  if (sceneObject->IsTemplate()) {
    throw InvalidOperationError("A template can't be changed: " + LogName());
  }
  isMarkedForDestruction = true;
  World::Condemn(*this);
}

bool Component::Overrides(Hook hook) const {
  // Bit n stands for the Hook of value n: traits 0b1010 means Frame (1) and FirstFrame (3).
  return (GetType().traits >> static_cast<int>(hook) & 1) != 0;
}

bool Component::IsDoomed() const { return isMarkedForDestruction || sceneObject->IsDoomed(); }

void Component::UpdateState() {
  if (!wasCreated && !isBeingDestroyed && sceneObject->IsActive()) {
    wasCreated = true;
    Call(&Component::OnCreate);
  }

  // Worked out after OnCreate, which may itself have switched the component off; OnEnable is then
  // not called.
  const bool shouldRun = isEnabled && !isBeingDestroyed && sceneObject->IsActive();
  if (shouldRun == isRunning) return;
  isRunning = shouldRun;
  if (isRunning) {
    Run::Get<HookSchedule>().Add(*this);
    Call(&Component::OnEnable);
  } else {
    Run::Get<HookSchedule>().Remove(*this);
    Call(&Component::OnDisable);
  }
}

void Component::Call(PlainHook hook) {
  Owner(this).Guard([&] { (this->*hook)(); });
}

}  // namespace Runtime
