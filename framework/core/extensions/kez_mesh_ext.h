#pragma once

#include "runtime/base/math.h"
#include "runtime/reflect/ref.h"

namespace Runtime {
class Mesh;
}

/// In the mesh's own space. The first of equal vertices wins; an empty mesh gives an infinite one.
namespace Kezmo::Extensions::KezMeshExt {

Runtime::Vector3 GetTopVertex(Runtime::Ref<Runtime::Mesh> src);
Runtime::Vector3 GetRightVertex(Runtime::Ref<Runtime::Mesh> src);

/// The top vertex mirrored in y: the lowest one only for a symmetric mesh.
Runtime::Vector3 GetBottomVertex(Runtime::Ref<Runtime::Mesh> src);
/// The right vertex mirrored in x: the leftmost one only for a symmetric mesh.
Runtime::Vector3 GetLeftVertex(Runtime::Ref<Runtime::Mesh> src);

}  // namespace Kezmo::Extensions::KezMeshExt
