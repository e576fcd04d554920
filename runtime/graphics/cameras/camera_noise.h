#pragma once

#include "runtime/base/math.h"
#include "runtime/world/component.h"

namespace Runtime {

/// Shakes the view of the virtual camera on its object.
class CameraNoise : public Component {
 public:
  static void Describe(TypeBuilder<CameraNoise>& type);

  void OnFrame() override;

  /// In the camera's own space.
  Vector3 Shift() const;
  Quaternion Turn() const;

  float amplitudeGain = 0;  ///< At 1, it moves up to a tenth of a unit and turns up to a degree.
  float frequencyGain = 1;  ///< At 1, it swings about twice a second.

 private:
  /// Three unrelated values within the amplitude, for each `channel`.
  Vector3 Sample(float channel) const;

  double phase = 0;
};

}  // namespace Runtime
