/*
 * Makes the graphics types known to the registry, all under "runtime", and has the run ask for its
 * Drawing at start-up.
 */
#include "runtime/graphics/types.h"

#include "runtime/graphics/cameras/camera.h"
#include "runtime/graphics/cameras/camera_director.h"
#include "runtime/graphics/drawing.h"
#include "runtime/graphics/lights/point_light.h"
#include "runtime/graphics/lights/sky.h"
#include "runtime/graphics/lights/sun.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/graphics/pictures/sprite.h"
#include "runtime/graphics/renderers/line_renderer.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/graphics/text/world_text.h"

namespace Runtime {

void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Add<Mesh, Material, Renderer, MeshRenderer, LineRenderer>("runtime");
  types.Add<Camera, Sun, PointLight, Sky>("runtime");
  types.Add<Texture, Sprite, WorldText>("runtime");
  types.Add<VirtualCamera, CameraNoise, CameraDirector, ParticleEmitter>("runtime");
  // Asking is deferred to the hook, so that registering types doesn't itself call for a Drawing.
  // The result is dropped, as the call is made for its effect.
  types.AddStartUpHook([] { Run::Get<Drawing>(); });
}

}  // namespace Runtime
