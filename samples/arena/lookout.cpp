/*
 * Polls the sensor once a frame and turns what it holds into a colour, and into a shake when that
 * changes from nothing to something.
 */
#include "samples/arena/lookout.h"

#include <utility>

#include "framework/engine/cameras/kez_camera_manager.h"
#include "framework/engine/cameras/kez_virtual_vibration_camera.h"

namespace Samples {

using namespace Runtime;
using Kezmo::Rendering::KezCameraManager;

void Lookout::Describe(TypeBuilder<Lookout>& type) {
  type.Field("sensor", &Lookout::sensor);
  type.Field("wedge", &Lookout::wedge);
  type.Field("calmColor", &Lookout::calmColor);
  type.Field("alarmColor", &Lookout::alarmColor);
}

void Lookout::OnFrame() {
  const bool isAlarmed = !sensor->Objects().empty();
  wedge->color = isAlarmed ? alarmColor : calmColor;
  // The exchange stores the new state and yields the old one. Over the frames empty, seen, seen,
  // only the second shakes; the sensor must be empty again before the next shake.
  if (!std::exchange(wasAlarmed, isAlarmed) && isAlarmed) {
    KezCameraManager::Instance()->Shake()->Shake(/*amplitude=*/0.7f, /*frequency=*/4,
                                                 /*duration=*/0.25f);
  }
}

}  // namespace Samples
