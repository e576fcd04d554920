/*
 * Holds what both kinds of glove share; the label is built from Level on request, so it must be
 * set again after each change.
 */
#include "game/gloves/glove.h"

#include "runtime/graphics/renderers/mesh_renderer.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void Glove::Describe(TypeBuilder<Glove>& type) {
  type.Field("Level", &Glove::Level);
  type.Field("meshList", &Glove::meshList);
}

std::string Glove::LevelLabel() const { return fmt::format("{}lvl", Level); }

}  // namespace Kezmo::Ostrane
