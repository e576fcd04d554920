#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Gizmos {

/// Turns the two debug hooks into one OnGizmos.
class KezGizmosDrawerBase : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezGizmosDrawerBase>& type);

  void OnDrawDebug() override;
  void OnDrawDebugSelected() override;

  /// Draws with Runtime::DebugShapes.
  virtual void OnGizmos() = 0;

  bool IsDrawGizmos = true;
  bool IsDrawGizmosWhenSelected = true;  ///< Only while the object is selected.
};

}  // namespace Kezmo::Gizmos
