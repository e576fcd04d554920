#pragma once

#include "framework/engine/cameras/kez_virtual_camera.h"

namespace Kezmo::Rendering {

class IKezShake {
 public:
  virtual ~IKezShake() = default;

  /// For `duration` seconds of game time. It takes the place of an earlier timed shake.
  virtual void Shake(float amplitude, float frequency, float duration) = 0;
  virtual void StartShake(float amplitude, float frequency) = 0;
  virtual void StopShake() = 0;
};

/// A camera that can shake. Its object needs a CameraNoise.
class KezVirtualVibrationCamera : public KezVirtualCamera, public IKezShake {
 public:
  void Shake(float amplitude, float frequency, float duration) final;
  void StartShake(float amplitude, float frequency) final;
  void StopShake() final { StartShake(0, 0); }

 protected:
  virtual Runtime::Ref<Runtime::VirtualCamera> VirtualCamera() const { return CameraBase(); }
  virtual Runtime::Ref<Runtime::CameraNoise> CamNoise();

 private:
  Runtime::Routine TimedShake(float amplitude, float frequency, float duration);

  Runtime::Ref<Runtime::CameraNoise> camNoise;
  Runtime::Disposable lastShakeCoroutine;
};

}  // namespace Kezmo::Rendering
