/*
 * Fades a gate's renderers away before its object is switched off, and sets up how materials
 * blend. The fade runs on a list that is gathered once, at the first frame, so renderers added
 * below the object later are not in it. The static functions are a separate part that the fade
 * doesn't call: they write a material's "_Surface" and "_Blend" numbers, and
 * SetupMaterialBlendMode turns those numbers into blend factors, depth writing, queue and passes.
 */
#include "game/gates/material_group.h"

#include <algorithm>

#include "runtime/base/errors.h"
#include "runtime/base/math.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/graphics/renderers/renderer.h"
#include "runtime/graphics/text/world_text.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr int kOwnQueue = -1;

// Each call writes the whole set of properties, so a material that changes from one kind to
// another keeps nothing of the old one. An opaque surface writes depth and casts shadows; a
// transparent one does neither and moves to the transparent queue.
void SetBlending(Material& material, SurfaceType surface, BlendFactor source,
                 BlendFactor destination, bool isPremultiplied = false) {
  const bool isOpaque = surface == SurfaceType::Opaque;
  material.SetTag("RenderType", isOpaque ? "" : "Transparent");
  material.SetFloat("_SrcBlend", static_cast<float>(source));
  material.SetFloat("_DstBlend", static_cast<float>(destination));
  material.SetFloat("_ZWrite", isOpaque ? 1 : 0);
  material.SetKeyword("_ALPHAPREMULTIPLY_ON", isPremultiplied);
  material.SetRenderQueue(isOpaque ? kOwnQueue : Material::kTransparentQueue);
  material.SetPassEnabled("ShadowCaster", isOpaque);
}

}  // namespace

void MaterialGroup::Describe(TypeBuilder<MaterialGroup>& type) {
  type.Field("fadeDuration", &MaterialGroup::fadeDuration);
  type.Field("IgnoreObjects", &MaterialGroup::IgnoreObjects);
  type.Field("transparentMat", &MaterialGroup::transparentMat);
}

void MaterialGroup::OnFirstFrame() {
  for (const Ref<MeshRenderer>& mesh : GetObject().FindAllInChildren<MeshRenderer>()) {
    childrens.push_back(mesh);
  }
  for (const Ref<WorldText>& text : GetObject().FindAllInChildren<WorldText>()) {
    childrens.push_back(text);
  }
}

void MaterialGroup::StartEffect() {
  // The object goes when the mesh fade ends. Texts need half that time: with a fadeDuration of 1,
  // they are gone at 0.5 seconds and the meshes at 1.
  After(fadeDuration, [this] { GetObject().SetActive(false); });

  for (const Ref<Renderer>& renderer : childrens) {
    // An ignored renderer keeps its material, but if it lies below this object it still disappears
    // with it at the end.
    if (std::ranges::count(IgnoreObjects, renderer) > 0) continue;
    // The text is looked up on the renderer's object, so a mesh that shares its object with a text
    // takes this branch and keeps its material.
    if (const Ref<WorldText> text = renderer->GetObject().Find<WorldText>()) {
      Animate(text).Fade(0, fadeDuration / 2).WithEase(Ease::Linear);
    } else {
      // The swap must come before OwnMaterial, or the fade would run on the material that is being
      // replaced.
      renderer->SetMaterial(transparentMat);
      Animate(renderer->OwnMaterial()).Fade(0, fadeDuration);
    }
  }
}

void MaterialGroup::SetMaterialProperties(std::span<const Ref<Material>> materials) {
  for (const Ref<Material>& material : materials) {
    material->SetKeyword("_On", true);
    material->SetFloat("_Surface", static_cast<float>(SurfaceType::Transparent));
  }
}

void MaterialGroup::ChangeWallTransparency(bool transparent, Ref<Material> material) {
  const SurfaceType surface = transparent ? SurfaceType::Transparent : SurfaceType::Opaque;
  material->SetFloat("_Surface", static_cast<float>(surface));
  // Going opaque leaves "_Blend" as it was, since it isn't read for an opaque surface.
  if (transparent) material->SetFloat("_Blend", static_cast<float>(BlendMode::Alpha));
  SetupMaterialBlendMode(material);
}

void MaterialGroup::SetupMaterialBlendMode(Ref<Material> material) {
  using enum BlendFactor;
  using enum SurfaceType;
  if (!material) throw ArgumentNullError("material");

  material->SetKeyword("_ALPHATEST_ON", material->GetFloat("_AlphaClip") == 1);
  // One and Zero let the new colour replace what is behind it.
  if (material->GetFloat("_Surface") == 0) return SetBlending(*material, Opaque, One, Zero);

  // The number is truncated, so 1.9 counts as 1, Premultiply. A number outside 0 to 3 matches no
  // case and leaves the blending as it was.
  switch (static_cast<BlendMode>(TruncateToInt(material->GetFloat("_Blend")))) {
    case BlendMode::Alpha:
      return SetBlending(*material, Transparent, SourceAlpha, OneMinusSourceAlpha);
    case BlendMode::Premultiply:
      return SetBlending(*material, Transparent, One, OneMinusSourceAlpha,
                         /*isPremultiplied=*/true);
    case BlendMode::Additive:
      return SetBlending(*material, Transparent, One, One);
    case BlendMode::Multiply:
      // The result is the product of both colours: 0.5 drawn over 0.8 gives 0.4.
      return SetBlending(*material, Transparent, DestinationColor, Zero);
  }
}

}  // namespace Kezmo::Ostrane
