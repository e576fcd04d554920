/*
 * Starts spraying on a press and, until the pointer is let go, turns the nozzle each frame towards
 * the point under it. Whether it sprays is kept in the extinguisher's enabled flag alone, which
 * SetSpraying moves together with the foam and the sound.
 */
#include "samples/fire/jet_aimer.h"

#include "runtime/graphics/cameras/camera.h"
#include "runtime/input/input.h"
#include "runtime/physics/physics.h"
#include "runtime/ui/ui.h"

namespace Samples {

using namespace Runtime;

namespace {

/// How far from the camera it aims when nothing is under the pointer.
constexpr float kOpenDistance = 14;

Vector3 PointUnderPointer() {
  const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
  const std::optional<Hit> hit = Physics::CastRay(ray.origin, ray.direction);
  return hit ? hit->point : ray.origin + ray.direction * kOpenDistance;
}

}  // namespace

void JetAimer::Describe(TypeBuilder<JetAimer>& type) {
  type.Field("nozzle", &JetAimer::nozzle);
  type.Field("extinguisher", &JetAimer::extinguisher);
  type.Field("foam", &JetAimer::foam);
  type.Field("hiss", &JetAimer::hiss);
}

void JetAimer::OnFrame() {
  // A click with Control is the fire tester's.
  if (Input::WasPointerPressed() && !Input::IsKeyHeld(Key::LeftControl) && !Ui::IsPointerOver()) {
    SetSpraying(true);
  }
  // A press that was turned down, over the interface say, ends here even while the pointer stays
  // held. Once begun, spraying goes on over the interface too, as that is tested just at the
  // press.
  if (!extinguisher->IsEnabled()) return;
  if (Input::IsPointerHeld()) {
    nozzle->FaceTowards(PointUnderPointer());
  } else {
    SetSpraying(false);
  }
}

void JetAimer::SetSpraying(bool on) {
  extinguisher->SetEnabled(on);
  if (on) {
    foam->Play();
    hiss->Play();
  } else {
    foam->Stop();
    hiss->Stop();
  }
}

}  // namespace Samples
