#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "runtime/graphics/frame/surface.h"
#include "runtime/reflect/ordered_dictionary.h"
#include "runtime/world/asset.h"

namespace Runtime {

class Texture;

struct TiledTexture {
  Ref<Texture> texture;
  Vector2 tiling{1};  ///< How often it repeats on each axis.
};

/// What a mesh's surface looks like. Of the named values, the textures "_MainTex" (multiplies the
/// colour) and "_BumpMap" (higher where it is brighter), the floats "_SrcBlend", "_DstBlend",
/// "_ZWrite" and "_BurnAmount", the keyword "_ALPHAPREMULTIPLY_ON" and the pass "ShadowCaster"
/// drive the drawing.
class Material : public Asset {
 public:
  /// What the blend floats, the queue and the casting of shadows are until they are set.
  enum class Blend { Opaque, Alpha, Additive };

  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  static void Describe(TypeBuilder<Material>& type);

  /// A new material in memory that looks the same. Whoever asks for it destroys it.
  Ref<Material> Copy() const;

  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Without a texture for one that it does not have.
  TiledTexture GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, TiledTexture value) { textures[name] = value; }
  /// True once either half of it is set, even to nothing.
  bool HasTexture(std::string_view name) const { return textures.Find(name) != nullptr; }

  bool HasFloat(std::string_view name) const { return floats.Find(name) != nullptr; }
  /// 0 for one that it does not have.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats[name] = value; }

  bool HasKeyword(std::string_view name) const { return keywords.contains(name); }
  void SetKeyword(std::string_view name, bool on);

  /// Empty for one that it does not have.
  std::string GetTag(std::string_view name) const;
  void SetTag(std::string_view name, std::string value) { tags[name] = std::move(value); }

  /// Lower queues are drawn first; from kTransparentQueue on, far things before near ones.
  int RenderQueue() const;
  /// -1 goes back to the queue of its blend.
  void SetRenderQueue(int queue) { renderQueue = queue; }

  bool IsPassEnabled(std::string_view name) const;
  void SetPassEnabled(std::string_view name, bool enabled) { passes[name] = enabled; }
  bool CastsShadows() const { return IsPassEnabled("ShadowCaster"); }
  void SetCastsShadows(bool casts) { SetPassEnabled("ShadowCaster", casts); }

  /// Each material has a pattern of its own, so that a row of planks does not burn alike.
  Burn GetBurn() const;
  Surface GetSurface() const;

  Blend blend = Blend::Opaque;
  bool lit = true;
  float gloss = 0.3f;
  float rim = 0.15f;
  float metal = 0;
  Color emission = Colors::kBlack;
  bool receivesShadows = true;

 private:
  Color color;
  int renderQueue = -1;
  OrderedDictionary<TiledTexture> textures;
  OrderedDictionary<float> floats;
  OrderedDictionary<bool> passes;
  OrderedDictionary<std::string> tags;
  std::set<std::string, std::less<>> keywords;
};

}  // namespace Runtime
