#include "kit/character/khc_smooth_camera_follow.h"

#include <algorithm>
#include <cmath>

namespace Kezmo::HyperCasual::Cam {

using namespace Runtime;

void KhcSmoothCameraFollow::Describe(TypeBuilder<KhcSmoothCameraFollow>& type) {
  type.Field("smoothFollow", &KhcSmoothCameraFollow::smoothFollow);
  type.Field("smoothTime", &KhcSmoothCameraFollow::smoothTime);
  type.Field("followOffset", &KhcSmoothCameraFollow::followOffset);
  type.Field("target", &KhcSmoothCameraFollow::target);
}

void KhcSmoothCameraFollow::OnAfterFrame() {
  if (!Target()) return;
  const Vector3 goal = Target()->DrawnPosition() + FollowOffset();
  if (SmoothFollow()) {
    SpringTowards(goal);
  } else {
    GetTransform().SetPosition(goal);
  }
}

void KhcSmoothCameraFollow::SpringTowards(Vector3 goal) {
  constexpr float kShortestSmoothTime = 1e-4f;
  // The spring's exact motion over the frame, so the path is the same at every frame rate.
  const float rate = 2 / std::max(SmoothTime(), kShortestSmoothTime);
  const float decay = std::exp(-rate * Time::Delta());
  const Vector3 gap = GetTransform().Position() - goal;
  const Vector3 drift = (velocity + gap * rate) * Time::Delta();
  velocity = (velocity - drift * rate) * decay;
  GetTransform().SetPosition(goal + (gap + drift) * decay);
}

}  // namespace Kezmo::HyperCasual::Cam
