#pragma once

#include <cstdint>
#include <optional>

#include "runtime/graphics/cameras/camera_noise.h"
#include "runtime/world/transform.h"

namespace Runtime {

/// Where a camera stands, where it looks, and how wide.
struct Shot {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60;
  float pivotDistance = 0;
};

/// A view that the real camera can take. It draws nothing itself: a CameraDirector shows the live
/// one. It follows and looks at things where they are drawn.
class VirtualCamera : public Component {
 public:
  static void Describe(TypeBuilder<VirtualCamera>& type);

  /// The running one of the highest priority; among equals, the last to be enabled or given its
  /// priority. False when none runs.
  static Ref<VirtualCamera> Live();

  int Priority() const { return priority; }
  void SetPriority(int newPriority);
  /// The CameraNoise on its object. False when there is none.
  Ref<CameraNoise> Noise() const;

  /// Moves its object for this frame, and gives the view from there with the noise on top. After a
  /// frame without a call it starts afresh, with no lag.
  Shot TakeShot();

  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Transform> follow;     ///< Without one, it stays where its object is.
  Vector3 followWeights{1};  ///< How much of the target's position counts, along each world axis.
  Vector3 offset;            ///< From that weighted position, in world space.
  Vector3 damping;           ///< Seconds that it lags behind a steady motion, along each axis.
  Ref<Transform> lookAt;     ///< Without one, it keeps its object's rotation.
  Vector3 lookOffset;
  float fieldOfView = 60;
  std::optional<float> blendSeconds;  ///< For the blend to it, in place of the director's.
  /// A blend swings about the point this far ahead, and so goes round what stands there.
  float pivotDistance = 0;

 private:
  void Follow();

  int priority = 10;
  Vector3 goal;  ///< Where it would be without damping.
  Vector3 lag;
  std::int64_t followedInFrame = -2;
};

}  // namespace Runtime
