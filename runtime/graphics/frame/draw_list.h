#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "runtime/graphics/frame/geometry.h"
#include "runtime/graphics/frame/lighting.h"
#include "runtime/graphics/frame/patch.h"
#include "runtime/graphics/frame/shadow_map.h"
#include "runtime/graphics/frame/surface.h"
#include "runtime/graphics/frame/view.h"

namespace Runtime {

/// One appearance of a mesh. Its colour multiplies those of the material and the vertices.
struct MeshInstance {
  Matrix matrix;
  Color color;
};

/// Instances of one geometry, in one draw call.
struct MeshDraw {
  std::shared_ptr<const Geometry> geometry;
  Surface surface;
  bool isMirrored = false;  ///< Its instances turn the triangles inside out.
  std::vector<MeshInstance> instances;
};

/// Patches that share a bitmap, in one draw call.
struct PatchDraw {
  std::shared_ptr<const Bitmap> bitmap;
  std::vector<Patch> patches;
};

/// One frame's picture as plain data, in the order of drawing.
struct DrawList {
  /// How many draw calls a display needs for it, the sky's included.
  int DrawCallCount() const;
  int TriangleCount() const;

  Vector2 screenSize{1};  ///< In points.
  View view;
  Sunlight sun;
  Atmosphere sky;
  ShadowMap shadowMap;
  std::vector<Lamp> lamps;

  std::vector<MeshDraw> shadowCasters;
  std::vector<MeshDraw> opaque;
  std::vector<std::variant<MeshDraw, PatchDraw>> transparent;
  std::vector<PatchDraw> overlay;
};

}  // namespace Runtime
