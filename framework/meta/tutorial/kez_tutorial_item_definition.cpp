/*
 * Describes one step to reflection and finds the item it is about, trying the cheap direct
 * reference before a search of the world by id.
 */
#include "framework/meta/tutorial/kez_tutorial_item_definition.h"

#include "runtime/world/world.h"

namespace Kezmo::Tutorial {

using namespace Runtime;

void KezTutorialItemDefinition::Describe(TypeBuilder<KezTutorialItemDefinition>& type) {
  type.Field("id", &KezTutorialItemDefinition::id);
  type.Field("tutorialItem", &KezTutorialItemDefinition::tutorialItem);
  type.Field("isEnabled", &KezTutorialItemDefinition::isEnabled);
  type.Field("isAutoHandled", &KezTutorialItemDefinition::isAutoHandled);
  type.Field("target", &KezTutorialItemDefinition::target);
  type.Field("pnlInfoPoint", &KezTutorialItemDefinition::pnlInfoPoint);
  type.Field("indicatorPoint", &KezTutorialItemDefinition::indicatorPoint);
}

Ref<KezTutorialItem> KezTutorialItemDefinition::FindItem() const {
  if (tutorialItem) return tutorialItem;
  for (const auto& identifier : World::FindEvery<KezTutorialItemIdentifier>()) {
    if (identifier->Id() != id) continue;
    if (const auto item = identifier->GetObject().Find<KezTutorialItem>()) return item;
    // Only the first identifier with this id counts. If its object holds no item, later duplicates
    // aren't tried and the search falls back to the target.
    break;
  }
  return target ? target->GetObject().Find<KezTutorialItem>() : nullptr;
}

}  // namespace Kezmo::Tutorial
