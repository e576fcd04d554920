/*
 * Gathers what the world shows into a DrawList and gives it to the display. A step of the Draw
 * phase starts it; Gather sets up the view and the light, lets renderers, point lights and debug
 * shapes add to the frame, and ends with the overlays.
 */
#include "runtime/graphics/drawing.h"

#include <utility>

#include "runtime/graphics/cameras/camera.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/graphics/frame/display.h"
#include "runtime/graphics/lights/point_light.h"
#include "runtime/graphics/lights/sky.h"
#include "runtime/graphics/lights/sun.h"
#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/graphics/renderers/renderer.h"
#include "runtime/world/first_running.h"
#include "runtime/world/frame_loop.h"
#include "runtime/world/owner.h"
#include "runtime/world/screen.h"

namespace Runtime {

Drawing::Drawing() {
  FrameLoop::AddStep(FramePhase::Draw, [] {
    Display* display = Run::Find<Display>();
    // Asking first spares the whole gathering when the frame isn't wanted.
    if (display && display->WantsFrame()) display->Show(Gather());
  });
}

void Drawing::AddOverlay(Overlay overlay) {
  Run::Get<Drawing>().overlays.push_back(std::move(overlay));
}

DrawList Drawing::Gather() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Sun> sun = FirstRunning<Sun>();
  const Ref<Sky> sky = FirstRunning<Sky>();
  // Whatever the scene lacks is replaced by a default-made value, so the builder gets all four
  // arguments.
  DrawListBuilder frame(Screen::Current().size, camera ? camera->GetView() : View(),
                        sun ? sun->Light() : Sunlight(), sky ? Atmosphere(*sky) : Atmosphere());

  if (camera) {
    for (const Ref<Renderer>& renderer : World::FindEvery<Renderer>()) {
      // Guarded one by one, with the renderer itself as the owner.
      if (renderer->IsEnabled()) Owner(renderer.Get()).Guard([&] { renderer->Gather(frame); });
    }
    PointLight::GatherAll(frame);
    DebugShapes::Gather(frame);
  }

  std::vector<Patch> patches;
  // Overlays run in the order they were added and share one list, so each must append and leave
  // the earlier patches alone.
  for (const Overlay& overlay : Run::Get<Drawing>().overlays) overlay(patches);
  frame.AddOverlay(patches);
  return std::move(frame).Finish();
}

}  // namespace Runtime
