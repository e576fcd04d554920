#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::HyperCasual {

/// Lets a drag pitch and yaw its object, within limits.
class KhcClampedObjectRotationWithTouchAndMouse : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcClampedObjectRotationWithTouchAndMouse>& type);

  void OnFrame() override;

 private:
  float sensitivityX = 5;
  float sensitivityY = 5;
  float minX = 0;  ///< The limits of the pitch, in degrees. A lower one may be negative.
  float maxX = 0;
  float minY = 0;  ///< The limits of the yaw.
  float maxY = 0;
  Runtime::Vector2 lastPos;
};

}  // namespace Kezmo::HyperCasual
