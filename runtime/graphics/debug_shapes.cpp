/*
 * Collects debug lines and solids as one triangle mesh and hands it to the frame. Gather opens the
 * frame to the components' hooks, closes it again and passes on what they drew. The wire shapes
 * all go through Line and the filled ones through Solid, and those two do nothing unless a frame
 * is open.
 */
#include "runtime/graphics/debug_shapes.h"

#include <utility>

#include "runtime/graphics/frame/ribbon.h"
#include "runtime/graphics/meshes/mesh_part.h"
#include "runtime/graphics/meshes/outline.h"
#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/world/world.h"

namespace Runtime {
namespace {

constexpr float kLineWidth = 0.002f;  ///< As a share of the screen's height.
constexpr int kCircleSegments = 24;

Matrix Placed(Vector3 center, Vector3 size) {
  Matrix matrix;
  // A negative size would mirror the solid and turn its triangles inside out.
  for (int axis = 0; axis < 3; ++axis) matrix[axis][axis] = glm::abs(size[axis]);
  matrix[3] = Vector4(center, 1);
  return matrix;
}

}  // namespace

void DebugShapes::SetEnabled(bool enabled) { Run::Get<DebugShapes>().isEnabled = enabled; }

void DebugShapes::Line(Vector3 from, Vector3 to, Color color) {
  auto& self = Run::Get<DebugShapes>();
  if (!self.frame) return;
  const View& view = self.frame->GetView();
  // Behind the eye its width would be negative, which twists the whole band.
  if (view.DepthOf(from) > view.DepthOf(to)) std::swap(from, to);
  const float nearest = view.DepthOf(from);
  const float farthest = view.DepthOf(to);
  if (farthest <= view.nearPlane) return;
  if (nearest < view.nearPlane) {
    // Cuts off the part before the near plane. With that plane at 0.3 and depths of -0.7 and 1.3,
    // the share is 1 / 2, so the line starts at its middle, at depth 0.3.
    from = glm::mix(from, to, (view.nearPlane - nearest) / (farthest - nearest));
  }
  // Measured again, since the cut may have moved `from`. The view is 2 * spread.y * depth high, so
  // a width in proportion to depth looks the same at any distance.
  const Vector2 depths(view.DepthOf(from), view.DepthOf(to));
  AddRibbon(self.shapes, view, from, to, depths * (2 * view.spread.y * kLineWidth), color);
}

void DebugShapes::Sphere(Vector3 center, float radius, Color color) {
  // Built on the first call and kept, so that later calls only place it.
  static const Geometry ball = MeshPart{.shape = Shape::Sphere}.Build(Detail::Coarse);
  Solid(ball, Placed(center, Vector3(2 * radius)), color);
}

void DebugShapes::WireSphere(Vector3 center, float radius, Color color) {
  const Outline circle = TraceArc({}, radius, 0, 360, kCircleSegments);
  for (const auto& [u, v] : {std::pair(kRight, kUp), {kUp, kForward}, {kForward, kRight}}) {
    // The last step reads circle[kCircleSegments], so the outline must have one point more than it
    // has segments.
    for (int index = 0; index < kCircleSegments; ++index) {
      const Vector2 from = circle[index].position;
      const Vector2 to = circle[index + 1].position;
      Line(center + u * from.x + v * from.y, center + u * to.x + v * to.y, color);
    }
  }
}

void DebugShapes::Box(Vector3 center, Vector3 size, Color color) {
  static const Geometry cube = MeshPart{.shape = Shape::Box}.Build(Detail::Coarse);
  Solid(cube, Placed(center, size), color);
}

void DebugShapes::WireBox(Vector3 center, Vector3 size, Color color) {
  const auto corner = [&](int bits) {
    // Bits 0, 1 and 2 choose the side along x, y and z: 5 is the corner at +x, -y, +z.
    return center + (Vector3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size;
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      // Going only from a clear bit to a set one draws each of the 12 edges once.
      if ((bits & axis) == 0) Line(corner(bits), corner(bits | axis), color);
    }
  }
}

void DebugShapes::Gather(DrawListBuilder& frame) {
  auto& self = Run::Get<DebugShapes>();
  if (!self.isEnabled) return;

  self.frame = &frame;
  World::Broadcast([](Component& component) {
    if (!component.GetObject().IsActive()) return;
    component.OnDrawDebug();
    component.OnDrawDebugSelected();
  });
  // From here on, shapes are ignored until the next Gather, so none can slip into a later frame.
  self.frame = nullptr;

  // Unlit, because Solid has already put its shading into the vertex colours.
  const Surface surface{.lit = false,
                        .fog = false,
                        .source = BlendFactor::SourceAlpha,
                        .destination = BlendFactor::OneMinusSourceAlpha};
  // The exchange leaves an empty mesh for the next frame.
  frame.AddGeometry(std::exchange(self.shapes, {}), surface, Colors::kWhite,
                    Material::kTransparentQueue + 1);
}

void DebugShapes::Solid(const Geometry& solid, const Matrix& matrix, Color color) {
  auto& self = Run::Get<DebugShapes>();
  if (!self.frame) return;
  Geometry& shapes = self.shapes;
  // Taken before any vertex is added: the solid's indices count from 0 and must be shifted past
  // the vertices already there.
  const int first = static_cast<int>(shapes.vertices.size());
  for (const int index : solid.triangles) shapes.triangles.push_back(first + index);
  for (std::size_t index = 0; index < solid.vertices.size(); ++index) {
    const Vector3 normal = solid.normals[index];
    shapes.vertices.emplace_back(matrix * Vector4(solid.vertices[index], 1));
    shapes.normals.push_back(normal);
    shapes.uvs.emplace_back();
    // Full colour where the normal points up, 0.85 of it at the sides and 0.7 underneath. The
    // alpha is put back, so that shading doesn't change it.
    shapes.colors.push_back((color * (0.85f + 0.15f * normal.y)).WithAlpha(color.a));
  }
}

}  // namespace Runtime
