#pragma once

#include "runtime/world/layers.h"

namespace Kezmo::Extensions::KezLayerMaskExt {

/// Only the low five bits of `layer` count.
constexpr bool Contains(Runtime::LayerMask layerMask, int layer) { return layerMask.Has(layer); }

}  // namespace Kezmo::Extensions::KezLayerMaskExt
