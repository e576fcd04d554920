/*
 * Rebuilds a camera-facing band from the points for each frame that it is gathered for, one ribbon
 * between each two neighbours.
 */
#include "runtime/graphics/renderers/line_renderer.h"

#include <utility>

#include "runtime/graphics/frame/ribbon.h"
#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Base<Renderer>();
  type.Field("points", &LineRenderer::points);
  type.Field("width", &LineRenderer::width);
  type.Field("color", &LineRenderer::color);
}

Bounds LineRenderer::WorldBounds() const {
  if (points.empty()) return {};
  Bounds bounds{points[0], points[0]};
  for (const Vector3& point : points) bounds.Include(point);
  // The band turns with the camera, so half its width may stick out along any axis.
  return {bounds.min - width / 2, bounds.max + width / 2};
}

void LineRenderer::Gather(DrawListBuilder& frame) {
  Geometry band;
  // Starts at the second point: three points make two ribbons, while none or one leave the band
  // empty, and AddGeometry drops it.
  for (std::size_t index = 1; index < points.size(); ++index) {
    AddRibbon(band, frame.GetView(), points[index - 1], points[index], Vector2(width), color);
  }
  if (const Ref<Material> look = GetMaterial()) {
    frame.AddGeometry(std::move(band), look->GetSurface(), look->GetColor(), look->RenderQueue());
  } else {
    frame.AddGeometry(std::move(band), {.lit = false}, Colors::kWhite, Material::kOpaqueQueue);
  }
}

}  // namespace Runtime
