/*
 * Keeps the running virtual cameras in a list, picks the live one and works out its shot. Enabling
 * a camera or setting its priority moves it to the front of the list, which settles ties. TakeShot
 * first moves the object after its target, then turns it to look, and last adds noise to the shot
 * alone.
 */
#include "runtime/graphics/cameras/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "runtime/graphics/cameras/camera.h"
#include "runtime/world/scene_object.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

struct RunningCameras {
  std::vector<Ref<VirtualCamera>> latestFirst;
};

void Withdraw(Ref<VirtualCamera> camera) {
  std::erase(Run::Get<RunningCameras>().latestFirst, camera);
}

void PutFirst(Ref<VirtualCamera> camera) {
  // Taken out first, so that a camera is never listed twice.
  Withdraw(camera);
  auto& cameras = Run::Get<RunningCameras>().latestFirst;
  cameras.insert(cameras.begin(), camera);
}

/// Exact for a goal that moves steadily within the frame, and so the same at any frame rate.
float LagAfter(float lag, float goalMoved, float damping, float seconds) {
  if (damping <= 0) return 0;
  // While time stands still, the lag takes up the goal's whole movement, and the camera stays put.
  if (seconds <= 0) return lag + goalMoved;
  // A goal that moves 0.1 in 0.02 seconds, with a damping of 0.5, has a steady lag of 2.5. From no
  // lag, this frame brings it to about 0.098.
  const float steadyLag = goalMoved / seconds * damping;
  return steadyLag + (lag - steadyLag) * std::exp(-seconds / damping);
}

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority);
  type.Field("follow", &VirtualCamera::follow);
  type.Field("followWeights", &VirtualCamera::followWeights);
  type.Field("offset", &VirtualCamera::offset);
  type.Field("damping", &VirtualCamera::damping);
  type.Field("lookAt", &VirtualCamera::lookAt);
  type.Field("lookOffset", &VirtualCamera::lookOffset);
  type.Field("fieldOfView", &VirtualCamera::fieldOfView);
  type.Field("blendSeconds", &VirtualCamera::blendSeconds);
  type.Field("pivotDistance", &VirtualCamera::pivotDistance);
}

Ref<VirtualCamera> VirtualCamera::Live() {
  const auto& cameras = Run::Get<RunningCameras>().latestFirst;
  // max returns the first of equals, which in this list is the latest.
  return cameras.empty() ? nullptr : std::ranges::max(cameras, {}, &VirtualCamera::Priority);
}

void VirtualCamera::SetPriority(int newPriority) {
  priority = newPriority;
  if (IsRunning()) PutFirst(this);
}

Ref<CameraNoise> VirtualCamera::Noise() const { return GetObject().Find<CameraNoise>(); }

Shot VirtualCamera::TakeShot() {
  Transform& transform = GetTransform();
  if (follow) Follow();
  Shot shot{follow ? transform.Position() : transform.DrawnPosition(), transform.Rotation(),
            fieldOfView, pivotDistance};
  if (lookAt) {
    // Aimed before the noise is added, so that the aim doesn't cancel the shake.
    shot.rotation = LookingAlong(lookAt->DrawnPosition() + lookOffset - shot.position);
    transform.SetRotation(shot.rotation);
  }
  if (const Ref<CameraNoise> noise = Noise(); noise && noise->IsEnabled()) {
    // The noise stays out of the transform, or it would pile up from frame to frame.
    shot.position += shot.rotation * noise->Shift();
    shot.rotation *= noise->Turn();
  }
  return shot;
}

void VirtualCamera::OnValidate() { Camera::CheckFieldOfView(fieldOfView); }

void VirtualCamera::OnEnable() { PutFirst(this); }

void VirtualCamera::OnDisable() { Withdraw(this); }

void VirtualCamera::Follow() {
  const std::int64_t frame = Time::FrameCount();
  const std::int64_t framesSince = frame - std::exchange(followedInFrame, frame);
  // A camera can be in two of the director's layers at once. A second step in one frame would
  // shrink the lag twice.
  if (framesSince == 0) return;

  const Vector3 before = std::exchange(goal, follow->DrawnPosition() * followWeights + offset);
  for (int axis = 0; axis < 3; ++axis) {
    const float moved = goal[axis] - before[axis];
    // After a gap, the goal's jump since the last call is no motion to lag behind. The initial -2
    // makes even a first call in frame 0 count as such a gap.
    lag[axis] = framesSince > 1 ? 0 : LagAfter(lag[axis], moved, damping[axis], Time::Delta());
  }
  GetTransform().SetPosition(goal - lag);
}

}  // namespace Runtime
