#pragma once

#include "kit/sensors/wedge_sensor.h"
#include "runtime/flow/script.h"
#include "runtime/graphics/renderers/mesh_renderer.h"

namespace Samples {

/// Colours a sensor's wedge while it sees something, and jolts the camera at the first sight.
class Lookout : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<Lookout>& type);

  void OnFrame() override;

 private:
  Runtime::Ref<Kezmo::Hypercasual::Sensors::WedgeSensor> sensor;
  Runtime::Ref<Runtime::MeshRenderer> wedge;
  Runtime::Color calmColor;
  Runtime::Color alarmColor;
  bool wasAlarmed = false;
};

}  // namespace Samples
