/*
 * Keeps a list of running components for each repeating hook and calls them from the frame loop's
 * phases. A component that starts to run waits in awaitingFirstFrame until Begin enlists it; one
 * that has had its first frame goes straight back to the lists. Since a component may stop while a
 * list is being walked, Remove only puts a null in its place, and the next pass of that hook
 * closes the gaps before it starts.
 */
#include "runtime/world/hook_schedule.h"

#include <utility>

#include "runtime/base/log.h"
#include "runtime/reflect/type_info.h"
#include "runtime/world/frame_loop.h"

namespace Runtime {

HookSchedule::HookSchedule() {
  FrameLoop::AddStep(FramePhase::FirstFrame, [this] { RunFirstFrames(); });
  FrameLoop::AddStep(FramePhase::PhysicsStep,
                     [this] { RunEach<&Component::OnPhysicsStep>(Hook::PhysicsStep); });
  FrameLoop::AddStep(FramePhase::Frame, [this] { RunEach<&Component::OnFrame>(Hook::Frame); });
  FrameLoop::AddStep(FramePhase::AfterFrame,
                     [this] { RunEach<&Component::OnAfterFrame>(Hook::AfterFrame); });
}

void HookSchedule::Add(Component& component) {
  if (component.hadFirstFrame) {
    Enlist(component);
  } else if (component.GetType().traits != 0) {
    // A component switched off and on again before its first frame is in here twice. Begin skips
    // the second entry, because hadFirstFrame is set by then.
    awaitingFirstFrame.emplace_back(component);
  }
}

void HookSchedule::Remove(Component& component) {
  for (int hook = 0; hook < Component::kRepeatingHookCount; ++hook) {
    const int place = std::exchange(component.placesInSchedule[hook], -1);
    if (place < 0) continue;
    lists[hook].components[place] = nullptr;
    lists[hook].hasGaps = true;
  }
}

void HookSchedule::Begin(Component& component) {
  if (component.hadFirstFrame || !component.isRunning || component.IsDoomed()) return;
  component.hadFirstFrame = true;
  // Enlisted before the hook runs, so that if OnFirstFrame switches the component off, Remove
  // finds its places and clears them.
  Enlist(component);
  component.Call(&Component::OnFirstFrame);
}

void HookSchedule::Enlist(Component& component) {
  for (int hook = 0; hook < Component::kRepeatingHookCount; ++hook) {
    // The loop covers hook values 0 to 2. FirstFrame is 3 and has no list.
    if (!component.Overrides(static_cast<Hook>(hook))) continue;
    component.placesInSchedule[hook] = static_cast<int>(lists[hook].components.size());
    lists[hook].components.push_back(&component);
  }
}

void HookSchedule::RunFirstFrames() {
  // By index: what a first frame spawns or activates gets its own in this same pass.
  for (std::size_t index = 0; index < awaitingFirstFrame.size(); ++index) {
    if (Component* component = awaitingFirstFrame[index].Get()) Begin(*component);
  }
  // One that was passed over as doomed may yet be moved to another parent, and live.
  std::erase_if(awaitingFirstFrame, [](const Ref<Component>& component) {
    return !component || component->hadFirstFrame || !component->isRunning;
  });
}

template <void (Component::*Function)()>
void HookSchedule::RunEach(Hook hook) {
  CloseGaps(hook);
  const auto& components = lists[static_cast<int>(hook)].components;
  // The count is taken once, so a component enlisted during this pass waits for the next one. An
  // index stays usable when the vector grows.
  for (std::size_t index = 0, count = components.size(); index < count; ++index) {
    Component* component = components[index];
    if (!component) continue;
    try {
      (component->*Function)();
    } catch (...) {
      Log::CurrentException(component->LogName());
    }
  }
}

void HookSchedule::CloseGaps(Hook hook) {
  List& list = lists[static_cast<int>(hook)];
  if (!std::exchange(list.hasGaps, false)) return;

  // With A, null, C the list becomes A, C, and C's place goes from 2 to 1. Without the
  // renumbering, Remove would later clear the wrong entry.
  std::erase(list.components, nullptr);
  int place = 0;
  for (Component* component : list.components) {
    component->placesInSchedule[static_cast<int>(hook)] = place++;
  }
}

}  // namespace Runtime
