#pragma once

#include <span>

#include "runtime/flow/script.h"
#include "runtime/graphics/frame/geometry.h"
#include "runtime/world/stream.h"

namespace Kezmo::Drawing {

namespace Model {

struct KezMeshGeneratorMeshData {
  float RightMostPoint = 0;  ///< The greatest x among the points.
  Runtime::Geometry Mesh;    ///< Only vertices and triangles, ready for Mesh::SetGeometry.
};

}  // namespace Model

/// Turns a line, as a player might draw it, into a solid strip: one thin box per straight run.
class KezMeshGenerator : public Runtime::Script {
 public:
  /// Throws ArgumentError for fewer than two points.
  void Generate(std::span<const Runtime::Vector2> points);

  Runtime::Observable<const Model::KezMeshGeneratorMeshData&> OnMeshGenerated() const {
    return onMeshGenerated;
  }

 private:
  Runtime::Stream<const Model::KezMeshGeneratorMeshData&> onMeshGenerated;
};

}  // namespace Kezmo::Drawing
