#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Model {

/// The base for components that stand for an area of a scene.
class KezAreaBase : public Runtime::Script {
 protected:
  KezAreaBase() = default;
};

}  // namespace Kezmo::Model
