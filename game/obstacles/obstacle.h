#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// Knocks back a runner who touches it.
class Obstacle : public Runtime::Script {
 public:
  void OnTriggerContact(Runtime::Collider& other) override;
};

}  // namespace Kezmo::Ostrane
