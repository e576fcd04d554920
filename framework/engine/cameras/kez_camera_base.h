/*
 * Activate and Deactivate both go through the virtual SetIsActive, so a subclass can hook the
 * switch in one place, while IsActive and Priority report the stored state. Being active is no
 * more than a flag here; a subclass adds what makes its view take effect.
 */
#pragma once

#include "framework/core/lifecycle/kez_activate.h"
#include "runtime/flow/script.h"

namespace Kezmo::Rendering {

class IKezCamera : public virtual IKezActivate {
 public:
  virtual int Priority() const = 0;
};

/// One of the views that the KezCameraManager switches between.
class KezCameraBase : public Runtime::Script, public virtual IKezCamera {
 public:
  bool IsActive() const override { return isActive; }
  int Priority() const override { return priority; }
  void Activate() override { SetIsActive(true); }
  void Deactivate() override { SetIsActive(false); }

 protected:
  static constexpr int HighPriority = 1;
  static constexpr int LowPriority = 0;

  KezCameraBase() = default;

  virtual void SetIsActive(bool active) { isActive = active; }
  virtual void SetPriority(int value) { priority = value; }

 private:
  bool isActive = false;
  int priority = 1;
};

}  // namespace Kezmo::Rendering
