#pragma once

#include <span>
#include <vector>

#include "runtime/flow/script.h"

namespace Runtime {
class Material;
class Renderer;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// The values of a material's "_Surface" and "_Blend".
enum class SurfaceType { Opaque, Transparent };
enum class BlendMode { Alpha, Premultiply, Additive, Multiply };

/// Fades out the meshes and texts that were active on and below its object at its first frame.
class MaterialGroup : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<MaterialGroup>& type);

  void OnFirstFrame() override;

  /// Begins the fade, at whose end the object is deactivated.
  void StartEffect();

  static void SetMaterialProperties(std::span<const Runtime::Ref<Runtime::Material>> materials);
  static void ChangeWallTransparency(bool transparent, Runtime::Ref<Runtime::Material> material);
  /// Derives how a material is drawn from its "_AlphaClip", "_Surface" and "_Blend". Throws
  /// ArgumentNullError for a missing one.
  static void SetupMaterialBlendMode(Runtime::Ref<Runtime::Material> material);

  std::vector<Runtime::Ref<Runtime::Renderer>> IgnoreObjects;  ///< These don't fade.

 private:
  float fadeDuration = 0;
  Runtime::Ref<Runtime::Material> transparentMat;  ///< What every mesh wears while it fades.

  std::vector<Runtime::Ref<Runtime::Renderer>> childrens;
};

}  // namespace Kezmo::Ostrane
