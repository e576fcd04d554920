#pragma once

#include "kit/input/khc_steer_mode.h"
#include "runtime/flow/script.h"

namespace Kezmo::HyperCasual::InputSystem {

/// Moves its object by axis values from -1 to 1, one frame's worth at each call.
class KhcSteerController : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcSteerController>& type);

  /// Whether it turns the object; if not, it slides.
  virtual bool IsRotatable() const { return isRotatable; }
  virtual void SetIsRotatable(bool value) { isRotatable = value; }
  /// World units per second.
  virtual float CurrentSpeed() const { return currentSpeed; }
  virtual void SetCurrentSpeed(float value) { currentSpeed = value; }
  /// Degrees per second at full axis.
  virtual float RotateSpeed() const { return rotateSpeed; }
  virtual void SetRotateSpeed(float value) { rotateSpeed = value; }
  virtual Model::KhcSteerMode SteerMode() const { return steerMode; }
  virtual void SetSteerMode(Model::KhcSteerMode value) { steerMode = value; }

  /// In the horizontal mode, a dragging finger wins over `horizontal`.
  virtual void Steer(float horizontal, float vertical);
  /// Along the world's axes.
  virtual void OnSteerAllDirections(float horizontal, float vertical);
  /// Always forward, turning or sliding to the side.
  virtual void OnSteerHorizontal(float horizontal);

 private:
  void Advance(Runtime::Vector3 direction);

  Model::KhcSteerMode steerMode = Model::KhcSteerMode::AllDirections;
  float currentSpeed = 0;
  bool isRotatable = true;
  float rotateSpeed = 0;
};

}  // namespace Kezmo::HyperCasual::InputSystem
