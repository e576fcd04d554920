/*
 * Keeps a material's named values in dictionaries and resolves them, together with its plain
 * fields, into the Surface that is drawn. What was not set falls back to a default, often one that
 * follows from the blend. Content reaches the same values through Describe, and Copy relies on
 * that description for part of its work.
 */
#include "runtime/graphics/renderers/material.h"

#include "runtime/base/math.h"
#include "runtime/graphics/pictures/texture.h"
#include "runtime/world/assets.h"

namespace Runtime {
namespace {

/// Content sets the two halves of a named texture under a key each.
template <class V>
void DescribeHalf(TypeBuilder<Material>& type, std::string key, std::string_view name,
                  V TiledTexture::*half) {
  // The lambdas keep the name as a view, so it must outlive the type's description. The callers
  // pass literals, which do.
  type.Property(
      std::move(key), [=](const Material& material) { return material.GetTexture(name).*half; },
      [=](Material& material, V value) {
        // Changes one half in a copy of the pair and stores the pair again, so that setting the
        // tiling does not lose the texture.
        TiledTexture whole = material.GetTexture(name);
        whole.*half = value;
        material.SetTexture(name, whole);
      });
}

std::shared_ptr<const Bitmap> BitmapOf(const TiledTexture& tiled) {
  // This bitmap holds the picture alone, unlike an atlas region, so tiling can repeat it.
  return tiled.texture ? tiled.texture->GetBitmap() : nullptr;
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("color", &Material::color);
  type.Field("blend", &Material::blend);
  type.Field("lit", &Material::lit);
  type.Field("gloss", &Material::gloss);
  type.Field("rim", &Material::rim);
  type.Field("metal", &Material::metal);
  type.Field("emission", &Material::emission);
  DescribeHalf(type, "texture", "_MainTex", &TiledTexture::texture);
  DescribeHalf(type, "tiling", "_MainTex", &TiledTexture::tiling);
  DescribeHalf(type, "bumpMap", "_BumpMap", &TiledTexture::texture);
  DescribeHalf(type, "bumpTiling", "_BumpMap", &TiledTexture::tiling);
  type.Property("castsShadows", &Material::CastsShadows, &Material::SetCastsShadows);
  type.Field("receivesShadows", &Material::receivesShadows);
  type.Field("renderQueue", &Material::renderQueue);
  type.Field("floats", &Material::floats);
}

Ref<Material> Material::Copy() const {
  const Ref<Material> copy = Assets::Create<Material>();
  Copying().CopyMembers(TypeOf<Material>(), this, copy.Get());
  copy->SetName(Name());
  // These dictionaries are not fully described, so they are copied by hand, and a new member that
  // Describe leaves out must be added here. Coming last, they also replace what described
  // properties have set: a shadow pass that was unset stays unset and goes on following the blend.
  copy->textures = textures;
  copy->passes = passes;
  copy->tags = tags;
  copy->keywords = keywords;
  return copy;
}

TiledTexture Material::GetTexture(std::string_view name) const {
  const TiledTexture* value = textures.Find(name);
  return value ? *value : TiledTexture();
}

float Material::GetFloat(std::string_view name) const {
  const float* value = floats.Find(name);
  return value ? *value : 0;
}

void Material::SetKeyword(std::string_view name, bool on) {
  if (on) {
    keywords.emplace(name);
  } else {
    // The set can look up a view, but erasing by one needs a newer standard library, hence the
    // string.
    keywords.erase(std::string(name));
  }
}

std::string Material::GetTag(std::string_view name) const {
  const std::string* value = tags.Find(name);
  return value ? *value : "";
}

int Material::RenderQueue() const {
  if (renderQueue >= 0) return renderQueue;
  return blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue;
}

bool Material::IsPassEnabled(std::string_view name) const {
  const bool* enabled = passes.Find(name);
  // A pass that nobody set follows the blend, so an alpha or additive material casts no shadow
  // until it is told to.
  return enabled ? *enabled : blend == Blend::Opaque;
}

Burn Material::GetBurn() const {
  constexpr int kPatterns = 61;
  const float amount = GetFloat("_BurnAmount");
  // An id of 130 gives pattern 8, and ids that are 61 apart share one. Materials that don't burn
  // all get the default Burn, so their ids don't make their surfaces differ.
  return amount > 0 ? Burn{amount, InstanceId() % kPatterns} : Burn();
}

Surface Material::GetSurface() const {
  const TiledTexture picture = GetTexture("_MainTex");
  const TiledTexture bumps = GetTexture("_BumpMap");
  Surface surface{.lit = lit,
                  .gloss = gloss,
                  .rim = rim,
                  .metal = metal,
                  .emission = emission,
                  .bitmap = BitmapOf(picture),
                  .tiling = picture.tiling,
                  .bumpMap = BitmapOf(bumps),
                  .bumpTiling = bumps.tiling,
                  .burn = GetBurn(),
                  .receivesShadows = receivesShadows,
                  .premultipliesAlpha = HasKeyword("_ALPHAPREMULTIPLY_ON")};
  // The blend gives the starting values, and the floats below replace them one by one. This order
  // lets content set just one factor and keep the rest.
  if (blend != Blend::Opaque) {
    surface.source = BlendFactor::SourceAlpha;
    surface.destination =
        blend == Blend::Additive ? BlendFactor::One : BlendFactor::OneMinusSourceAlpha;
    surface.writesDepth = false;
  }

  const auto factor = [&](std::string_view name) {
    // The float is cut to a whole number and cast unchecked, so it must be one of BlendFactor's
    // values.
    return static_cast<BlendFactor>(TruncateToInt(GetFloat(name)));
  };
  if (HasFloat("_SrcBlend")) surface.source = factor("_SrcBlend");
  if (HasFloat("_DstBlend")) surface.destination = factor("_DstBlend");
  if (HasFloat("_ZWrite")) surface.writesDepth = GetFloat("_ZWrite") != 0;
  return surface;
}

}  // namespace Runtime
