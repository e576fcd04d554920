/*
 * Spawns one toy for each colour at a random place and angle around its object, tints it and sets
 * it to vanish after its lifetime. The number of toys thus follows the colours, not the templates.
 */
#include "samples/showcase/toy_dropper.h"

#include "runtime/base/log.h"
#include "runtime/base/random.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/world/world.h"

namespace Samples {

using namespace Runtime;

namespace {

Vector3 RandomInCube() {
  return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

}  // namespace

void ToyDropper::Describe(TypeBuilder<ToyDropper>& type) {
  type.Field("button", &ToyDropper::button);
  type.Field("toys", &ToyDropper::toys);
  type.Field("colors", &ToyDropper::colors);
  type.Field("spread", &ToyDropper::spread);
  type.Field("lifetime", &ToyDropper::lifetime);
}

void ToyDropper::OnFirstFrame() {
  button->OnClick().Subscribe(this, [this] { Drop(); });
  Drop();
}

void ToyDropper::Drop() {
  // Without templates the remainder below would divide by zero.
  if (toys.empty()) return;
  for (std::size_t index = 0; index < colors.size(); ++index) {
    // Each axis is scaled by itself: a spread of (1, 2, 1) allows 2 units up or down but 1
    // sideways. The angles run from -180 to 180 degrees.
    const Placement placement{GetTransform().Position() + RandomInCube() * spread,
                              FromEuler(RandomInCube() * 180.0f)};
    // With 3 templates and 5 colours the templates fall in the order 0, 1, 2, 0, 1.
    const Ref<SceneObject> toy = World::Spawn(toys[index % toys.size()], placement);
    toy->Find<MeshRenderer>()->color = colors[index];
    toy->DestroyAfter(lifetime);
  }
  Log::Info("Dropped {} toys", colors.size());
}

}  // namespace Samples
