#include "runtime/graphics/meshes/mesh.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void Mesh::Describe(TypeBuilder<Mesh>& type) { type.Base<MeshPart>(); }

void Mesh::OnValidate() {
  Validate();
  if (Uses(*this)) throw FormatError("a mesh can't be a part of itself");
  // Checked before anything is built, since a few repeats inside one another can ask for more
  // vertices than memory holds.
  if (CountVertices(kMostVertices) > kMostVertices) {
    throw FormatError(fmt::format(
        "a mesh can have at most {} vertices, counting every copy of its parts", kMostVertices));
  }
}

const std::shared_ptr<const Geometry>& Mesh::GetGeometry(Detail detail) const {
  if (!fine) fine = std::make_shared<Geometry>(Build(Detail::Fine));
  if (detail == Detail::Fine) return fine;

  if (!coarse) {
    Geometry built = Build(Detail::Coarse);
    // Where there is little to save, one geometry for near and far saves a draw call instead.
    const bool isWorthIt = built.triangles.size() < fine->triangles.size() * 3 / 4;
    coarse = isWorthIt ? std::make_shared<Geometry>(std::move(built)) : fine;
  }
  return coarse;
}

void Mesh::SetGeometry(Geometry geometry) {
  const std::size_t count = geometry.vertices.size();
  for (const std::size_t length :
       {geometry.normals.size(), geometry.uvs.size(), geometry.colors.size()}) {
    if (length != 0 && length != count) {
      throw ArgumentError("geometry", "Normals, uvs and colours come one per vertex");
    }
  }
  const auto hasVertex = [&](int index) { return index >= 0 && std::cmp_less(index, count); };
  if (geometry.triangles.size() % 3 != 0 || !std::ranges::all_of(geometry.triangles, hasVertex)) {
    throw ArgumentError("geometry", "A triangle is three indices of vertices");
  }

  if (geometry.normals.empty()) geometry.SmoothNormals();
  geometry.MeasureBounds();
  fine = coarse = std::make_shared<Geometry>(std::move(geometry));
}

}  // namespace Runtime
