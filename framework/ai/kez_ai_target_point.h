#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::AI {

/// Marks a place that agents may pick as their target.
class KezAITargetPoint : public Runtime::Script {
 public:
  bool IsEmpty = true;  ///< For agents that claim their places; the controllers don't look at it.
};

}  // namespace Kezmo::AI
