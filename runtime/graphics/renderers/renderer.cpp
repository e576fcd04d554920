/*
 * Keeps a shared material apart from a renderer's own copy, whose life is tied to an activity that
 * the renderer owns.
 */
#include "runtime/graphics/renderers/renderer.h"

#include <memory>

#include "runtime/world/assets.h"

namespace Runtime {
namespace {

/// Destroys a material when it ends.
class MaterialOwnership : public Activity {
 public:
  explicit MaterialOwnership(Ref<Material> material) : material(material) {}

 private:
  void OnEnd() override {
    if (material) material->Destroy();
  }

  Ref<Material> material;
};

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("material", &Renderer::material);
}

void Renderer::SetMaterial(Ref<Material> newMaterial) {
  // Going on would destroy the very material that was passed in.
  if (ownMaterial && newMaterial == ownMaterial) return;
  // Ending the activity destroys the own material. Its Ref is not cleared, so GetMaterial relies
  // on it testing false from then on.
  ownership.Dispose();
  material = newMaterial;
}

Ref<Material> Renderer::OwnMaterial() {
  if (!ownMaterial) {
    ownMaterial = material ? material->Copy() : Assets::Create<Material>();
    ownership = Disposable(std::make_shared<MaterialOwnership>(ownMaterial));
    Own(ownership);
  }
  return ownMaterial;
}

}  // namespace Runtime
