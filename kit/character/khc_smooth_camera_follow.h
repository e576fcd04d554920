#pragma once

#include "runtime/flow/script.h"
#include "runtime/flow/spring.h"

namespace Kezmo::HyperCasual::Cam {

/// Keeps its object at an offset from a target, rigidly or on a critically damped spring.
class KhcSmoothCameraFollow : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcSmoothCameraFollow>& type);

  virtual bool SmoothFollow() const { return smoothFollow; }
  virtual void SetSmoothFollow(bool value) { smoothFollow = value; }
  /// The seconds by which it trails a steadily moving target.
  virtual float SmoothTime() const { return smoothTime; }
  virtual void SetSmoothTime(float value) { smoothTime = value; }
  virtual Runtime::Ref<Runtime::Transform> Target() const { return target; }
  virtual void SetTarget(Runtime::Ref<Runtime::Transform> value) { target = value; }
  virtual Runtime::Vector3 FollowOffset() const { return followOffset; }
  virtual void SetFollowOffset(Runtime::Vector3 value) { followOffset = value; }

  void OnAfterFrame() override;

 private:
  bool smoothFollow = false;
  float smoothTime = 0.5f;
  Runtime::Vector3 followOffset;
  Runtime::Ref<Runtime::Transform> target;
  Runtime::Spring spring;
};

}  // namespace Kezmo::HyperCasual::Cam
