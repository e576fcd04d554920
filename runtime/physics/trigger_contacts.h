#pragma once

#include <utility>
#include <vector>

#include "runtime/physics/collider.h"

namespace Runtime {

class ColliderIndex;

/// Remembers what is inside which trigger, and reports each entry.
class TriggerContacts {
 public:
  /// Reports the entries of the step that has just run, in the order of the colliders' making.
  void Update(ColliderIndex& colliders);
  /// Makes the next touch of this collider a new entry, and drops those still to be reported.
  void Forget(const Collider& collider);

 private:
  struct Contact {
    std::pair<int, int> key;  ///< Both serials, the lower first.
    bool hasLeft = false;     ///< It went in and out again within the step.
    Ref<Collider> trigger;
    Ref<Collider> visitor;
  };

  void Collect(ColliderIndex& colliders, const ColliderEntry& mover);
  bool IsInside(const Contact& contact) const;

  std::vector<Contact> inside;  ///< By key.
  std::vector<Contact> found;
  std::vector<Contact> entered;
};

}  // namespace Runtime
