/*
 * Adds the quest, tutorial and popup types to the runtime's registry, all under "framework".
 */
#include "framework/meta/types.h"

#include "framework/meta/popups/kez_popup_manager.h"
#include "framework/meta/popups/kez_popup_source_follower.h"
#include "framework/meta/quests/kez_quest_manager.h"
#include "framework/meta/tutorial/kez_tutorial_controller.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

// The tutorial's step definition and handler base are not added: the first is held by value in the
// controller's list, the second can only be built as a base.
void RegisterMetaTypes(Runtime::TypeRegistry& types) {
  types.Add<Quest::Model::KezQuest, Quest::KezQuestManager>("framework");
  types.Add<Tutorial::KezTutorialController, Tutorial::KezTutorialItem,
            Tutorial::KezTutorialItemIdentifier>("framework");
  types.Add<Popup::KezPopupManager, Popup::KezPopupSourceFollower>("framework");
}

}  // namespace Kezmo
