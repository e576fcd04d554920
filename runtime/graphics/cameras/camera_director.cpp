/*
 * Drives the camera's object from a stack of layers, one for each time a virtual camera went live.
 * Each frame Direct adds a layer if the live camera changed, takes fresh shots, blends them from
 * the bottom up, drops what is fully covered and shows the result. With no live camera, the layers
 * already there go on.
 */
#include "runtime/graphics/cameras/camera_director.h"

#include "runtime/flow/phase_steps.h"
#include "runtime/graphics/cameras/camera.h"
#include "runtime/world/scene_object.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

Vector3 ToPivot(const Shot& shot) { return shot.rotation * kForward * shot.pivotDistance; }

// Blends the pivots and then steps back from the result along the blended rotation. Two shots that
// look at one point from 10 away thus swing round it at that distance, instead of cutting straight
// across.
Shot Blend(const Shot& from, const Shot& to, float share) {
  Shot shot{glm::mix(from.position + ToPivot(from), to.position + ToPivot(to), share),
            glm::slerp(from.rotation, to.rotation, share),
            glm::mix(from.fieldOfView, to.fieldOfView, share),
            glm::mix(from.pivotDistance, to.pivotDistance, share)};
  shot.position -= ToPivot(shot);
  return shot;
}

}  // namespace

void CameraDirector::Describe(TypeBuilder<CameraDirector>& type) {
  type.Field("blendSeconds", &CameraDirector::blendSeconds);
  type.Field("blendEase", &CameraDirector::blendEase);
}

void CameraDirector::OnEnable() {
  step = PhaseSteps::Add(this, FramePhase::Cameras, [this] { Direct(); });
}

void CameraDirector::OnDisable() {
  step.Dispose();
  layers.clear();
}

void CameraDirector::Direct() {
  const Ref<VirtualCamera> live = VirtualCamera::Live();
  if (live && (layers.empty() || layers.back().camera != live)) {
    // The first layer has nothing to blend from, so it takes 0 seconds. A camera that returns
    // during a blend gets a second layer, over its old one.
    layers.push_back({live, layers.empty() ? 0 : live->blendSeconds.value_or(blendSeconds)});
  }
  if (layers.empty()) return;

  Shot shot;
  auto firstVisible = layers.begin();
  for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
    if (layer->camera) layer->shot = layer->camera->TakeShot();
    layer->elapsed += Time::Delta();
    if (Time::HasReached(layer->elapsed, layer->seconds)) {
      shot = layer->shot;
      firstVisible = layer;
    } else {
      shot = Blend(shot, layer->shot, Eased(blendEase, layer->elapsed / layer->seconds));
    }
  }
  // The lowest layer left has arrived, so next frame `shot` is set before anything blends over it.
  layers.erase(layers.begin(), firstVisible);
  Show(shot);
}

void CameraDirector::Show(const Shot& shot) const {
  GetTransform().SetPosition(shot.position);
  GetTransform().SetRotation(shot.rotation);
  if (const Ref<Camera> camera = GetObject().Find<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace Runtime
