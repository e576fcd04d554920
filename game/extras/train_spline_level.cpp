/*
 * Lists the layout values under their field names and gives them no behaviour.
 */
#include "game/extras/train_spline_level.h"

namespace Pexlor {

using namespace Runtime;

void TrainSplineLevel::Describe(TypeBuilder<TrainSplineLevel>& type) {
  type.Field("splinePositioner", &TrainSplineLevel::splinePositioner);
  type.Field("meter", &TrainSplineLevel::meter);
  // `beginPoint` refers to a transform in the scene, while `endPoint` and `waypoints` are plain
  // coordinates that don't follow an object.
  type.Field("beginPoint", &TrainSplineLevel::beginPoint);
  type.Field("endPoint", &TrainSplineLevel::endPoint);
  type.Field("waypoints", &TrainSplineLevel::waypoints);
  type.Field("sphereRadius", &TrainSplineLevel::sphereRadius);
  type.Field("fontStyle", &TrainSplineLevel::fontStyle);
  type.Field("fontSize", &TrainSplineLevel::fontSize);
  type.Field("textDistance", &TrainSplineLevel::textDistance);
}

}  // namespace Pexlor
