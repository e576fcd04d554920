#pragma once

#include "runtime/graphics/meshes/mesh_part.h"

namespace Runtime {

/// The part's own shape around the origin, with normals and uvs, before it is placed and coloured.
Geometry BuildShape(const MeshPart& part, Detail detail);

}  // namespace Runtime
