#pragma once

#include <cstdint>

#include "runtime/graphics/meshes/mesh_part.h"

namespace Runtime {

/// The part's own shape around the origin, with normals and uvs, before it is placed and coloured.
Geometry BuildShape(const MeshPart& part, Detail detail);
/// How many vertices BuildShape gives, worked out without building any of them.
std::int64_t CountShape(const MeshPart& part, Detail detail);

}  // namespace Runtime
