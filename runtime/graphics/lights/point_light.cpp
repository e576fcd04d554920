/*
 * Keeps a list of the enabled lights and turns each into a Lamp for the frame. OnEnable and
 * OnDisable maintain the list, and GatherAll reads it in the order of enabling.
 */
#include "runtime/graphics/lights/point_light.h"

#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/reflect/type_builder.h"
#include "runtime/world/transform.h"

namespace Runtime {
namespace {

struct RunningLights {
  std::vector<Ref<PointLight>> lights;
};

}  // namespace

void PointLight::Describe(TypeBuilder<PointLight>& type) {
  type.Field("color", &PointLight::color);
  type.Field("intensity", &PointLight::intensity);
  type.Field("range", &PointLight::range);
}

void PointLight::GatherAll(DrawListBuilder& frame) {
  for (const Ref<PointLight>& light : Run::Get<RunningLights>().lights) {
    frame.AddLamp(light->LampAt(light->GetTransform().DrawnPosition()));
  }
}

Lamp PointLight::LampAt(Vector3 position, float strength) const {
  // Intensity and strength are multiplied into the colour, since a Lamp has no brightness of its
  // own.
  return {position, range, Vector3(color.ToVector()) * intensity * strength};
}

void PointLight::OnEnable() { Run::Get<RunningLights>().lights.emplace_back(this); }

void PointLight::OnDisable() { std::erase(Run::Get<RunningLights>().lights, Ref(this)); }

}  // namespace Runtime
