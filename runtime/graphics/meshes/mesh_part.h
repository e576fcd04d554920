#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/graphics/frame/geometry.h"
#include "runtime/reflect/ref.h"

namespace Runtime {

class Mesh;

enum class Shape { None, Box, Sphere, Capsule, Cylinder, Cone, Torus, Quad, Lathe, Extrusion };

/// Coarse has about a quarter of the triangles, for shadows and for what is far away.
enum class Detail { Fine, Coarse };

/// The recipe for a piece of a mesh: any of a shape, another mesh and smaller parts, placed and
/// coloured together. docs/reference/graphics.md explains the fields.
struct MeshPart {
  enum class Mirror { None, X, Y, Z };

  static void Describe(TypeBuilder<MeshPart>& type);

  /// Throws FormatError for values that give no shape.
  void Validate() const;
  /// Whether `other` is a piece of it, however deep.
  bool Uses(const Mesh& other) const;
  /// The vertices that Build gives, worked out without building any of it. A count above `most`
  /// comes out as `most + 1`.
  std::int64_t CountVertices(std::int64_t most) const;
  Geometry Build(Detail detail) const;

  Shape shape = Shape::None;
  Vector3 size{1};
  float rounding = 0;
  float taper = 1;
  float thickness = 0.2f;
  float arc = 360;
  float bevel = 0;
  std::vector<Vector2> points;
  int segments = 0;  ///< Around a full circle; 0 lets the size decide.
  Ref<Mesh> mesh;
  std::vector<MeshPart> parts;

  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1};
  Color color;
  std::optional<Color> topColor;

  int repeat = 1;
  Vector3 step;
  Quaternion turn;
  Mirror mirror = Mirror::None;
};

}  // namespace Runtime
