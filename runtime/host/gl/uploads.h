#pragma once

#include <map>
#include <memory>
#include <optional>

#include "runtime/graphics/frame/draw_list.h"
#include "runtime/host/gl/gl_name.h"

namespace Runtime {

/// The GPU's copies of geometries and bitmaps: made on first use, freed when the original is gone.
class Uploads {
 public:
  /// A mesh may show its bitmap far away and tiled; patches show parts of an atlas.
  enum class Sampling { ForMeshes, ForPatches };

  Uploads();

  /// Each is one draw call with the program in use.
  void Draw(const MeshDraw& draw);
  void Draw(const PatchDraw& draw);

  /// To the active texture unit. None stands for plain white.
  void Bind(const std::shared_ptr<const Bitmap>& bitmap, Sampling sampling);

  void FreeUnused();
  int Count() const { return static_cast<int>(geometries.size() + bitmaps.size()); }

 private:
  struct UploadedGeometry {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer triangles;
  };

  struct UploadedBitmap {
    GlTexture texture;
    std::optional<int> revision;
    bool hasMipmaps = false;
  };

  /// A weak key can't be mistaken for a later original at the same address.
  template <class Original, class Copy>
  using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

  void Upload(const Geometry& geometry, const UploadedGeometry& uploaded);

  Copies<Geometry, UploadedGeometry> geometries;
  Copies<Bitmap, UploadedBitmap> bitmaps;
  GlBuffer instances;
  GlVertexArray patchLayout;
  GlBuffer patchVertices;
  std::shared_ptr<const Bitmap> white;
};

}  // namespace Runtime
