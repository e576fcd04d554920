#pragma once

#include <vector>

#include "runtime/flow/script.h"

namespace Pexlor {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A designer's notes for laying a level out along a spline. It does nothing in the game.
class TrainSplineLevel : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<TrainSplineLevel>& type);

  Runtime::Ref<Runtime::Component> splinePositioner;
  float meter = 0;
  Runtime::Ref<Runtime::Transform> beginPoint;
  Runtime::Vector3 endPoint;
  std::vector<Runtime::Vector3> waypoints;
  float sphereRadius = 0.3f;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 20;
  float textDistance = 2;
};

}  // namespace Pexlor
