#pragma once

#include "game/gates/gate.h"

namespace Kezmo::Ostrane {

// The gates that act on the gloves that the runner carries.

/// Adds the carried gloves to the runner's own.
class MergeGate : public Gate {
 public:
  void OnTrigger() override;
};

/// Takes the carried gloves away and, if there were any, the level of the runner's own.
class SubtractGate : public Gate {
 public:
  void OnDestroy() override { UnRegisterEventHandlers(); }
  void OnTrigger() override;

 protected:
  virtual void RegisterEventHandlers() {}
  virtual void UnRegisterEventHandlers() {}
};

/// Merges like a MergeGate, and begins the final stretch.
class FinalPoint : public Gate {
 public:
  void OnTrigger() override;
};

}  // namespace Kezmo::Ostrane
