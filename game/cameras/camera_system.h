#pragma once

#include <vector>

#include "game/events.h"
#include "runtime/flow/script.h"

namespace Runtime {
class CameraNoise;
class ParticleEmitter;
class VirtualCamera;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// Switches between the level's cameras, and throws the confetti.
class CameraSystem : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<CameraSystem>& type);

  void OnCreate() override { RegisterEventHandlers(); }

  /// Leaves only the last camera of that type enabled. Nothing changes when there is none.
  virtual void ChangeCamera(const CameraEvents::CameraChange& ev);
  virtual void AllCameraPasife();
  /// Only takes its time: the view stays still.
  virtual void Shake();
  virtual void ConfettiPlay();

  std::vector<Runtime::Ref<Runtime::VirtualCamera>> Cameras;  ///< Each has a CameraHandler.
  Runtime::Ref<Runtime::ParticleEmitter> Conffeti;            ///< A template.
  Runtime::Ref<Runtime::Transform> ConffetiInstantiedPoint;
  float SettingValue = 0;  ///< No effect.

 protected:
  virtual void RegisterEventHandlers();

 private:
  Runtime::Routine ShakeRoutine();
  void Noise(float /*amplitudeGain*/, float /*frequencyGain*/) {}

  float shakeIntensity = 0;  ///< No effect.
  float shakeTiming = 0;     ///< Seconds.

  Runtime::Ref<Runtime::CameraNoise> currentPerlin;  ///< That of the camera enabled last.
};

}  // namespace Kezmo::Ostrane
