/*
 * Carries out camera requests that arrive on the message bus. RegisterEventHandlers ties each
 * event to one method: ChangeCamera enables a camera by its type, Shake starts a timed routine,
 * and ConfettiPlay spawns an emitter.
 */
#include "game/cameras/camera_system.h"

#include "game/cameras/camera_handler.h"
#include "runtime/graphics/cameras/virtual_camera.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CameraSystem::Describe(TypeBuilder<CameraSystem>& type) {
  type.Field("Cameras", &CameraSystem::Cameras);
  type.Field("Conffeti", &CameraSystem::Conffeti);
  type.Field("ConffetiInstantiedPoint", &CameraSystem::ConffetiInstantiedPoint);
  type.Field("shakeIntensity", &CameraSystem::shakeIntensity);
  type.Field("shakeTiming", &CameraSystem::shakeTiming);
}

// Disables the cameras only after a match, so an unknown type leaves the view as it was. If two
// cameras share the type, the second match switches the first one off again.
void CameraSystem::ChangeCamera(const CameraEvents::CameraChange& ev) {
  for (const Ref<VirtualCamera>& camera : Cameras) {
    // Each entry must be set and have a CameraHandler with a CameraType, since none of these is
    // tested for null.
    if (camera->GetObject().Find<CameraHandler>()->CameraType->Value() != ev.Type) continue;
    AllCameraPasife();
    currentPerlin = camera->Noise();
    camera->SetEnabled(true);
  }
}

void CameraSystem::AllCameraPasife() {
  for (const Ref<VirtualCamera>& camera : Cameras) camera->SetEnabled(false);
}

void CameraSystem::Shake() { StartRoutine(ShakeRoutine()); }

// Both the template and the point must be set. Only the point's position is used, not its
// rotation.
void CameraSystem::ConfettiPlay() { World::Spawn(Conffeti, ConffetiInstantiedPoint->Position()); }

void CameraSystem::RegisterEventHandlers() {
  KezMessageBus::OnEvent<CameraEvents::CameraChange>().Subscribe(
      this, [this](const auto& request) { ChangeCamera(request); });
  KezMessageBus::OnEvent<CameraEvents::CameraShake>().Subscribe(this, [this] { Shake(); });
  KezMessageBus::OnEvent<CameraEvents::ConffetiPlay>().Subscribe(this, [this] { ConfettiPlay(); });
}

Routine CameraSystem::ShakeRoutine() { co_await Wait::Seconds(shakeTiming); }

}  // namespace Kezmo::Ostrane
