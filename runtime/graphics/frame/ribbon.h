#pragma once

#include "runtime/graphics/frame/geometry.h"
#include "runtime/graphics/frame/view.h"

namespace Runtime {

/// Adds a straight, flat band that faces the eye, to draw a line with. `widths` are those at its
/// two ends.
void AddRibbon(Geometry& geometry, const View& view, Vector3 from, Vector3 to, Vector2 widths,
               Color color);

}  // namespace Runtime
