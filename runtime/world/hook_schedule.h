#pragma once

#include <array>
#include <vector>

#include "runtime/world/component.h"

namespace Runtime {

/// Which running components get which per-frame hook, in the order of their first frames.
class HookSchedule {
 public:
  HookSchedule();

  void Add(Component& component);
  void Remove(Component& component);

  /// Gives a running component its first frame, unless it has had it or is about to be destroyed.
  void Begin(Component& component);

 private:
  struct List {
    std::vector<Component*> components;  ///< Null where one has left.
    bool hasGaps = false;
  };

  void Enlist(Component& component);
  void RunFirstFrames();
  template <void (Component::*Function)()>
  void RunEach(Hook hook);
  void CloseGaps(Hook hook);

  std::vector<Ref<Component>> awaitingFirstFrame;
  std::array<List, Component::kRepeatingHookCount> lists;
};

}  // namespace Runtime
