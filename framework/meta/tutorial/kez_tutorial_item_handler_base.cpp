/*
 * Connects an item's two signals to virtual hooks that do nothing until a subclass overrides them.
 */
#include "framework/meta/tutorial/kez_tutorial_item_handler_base.h"

namespace Kezmo::Tutorial {

void KezTutorialItemHandlerBase::Describe(Runtime::TypeBuilder<KezTutorialItemHandlerBase>& type) {
  type.Field("tutorialItem", &KezTutorialItemHandlerBase::tutorialItem);
}

// An override has to call this one, or neither hook is ever reached.
void KezTutorialItemHandlerBase::OnFirstFrame() {
  TutorialItem()->OnCompleted().Subscribe(this, [this] { WhenCompleted(); });
  TutorialItem()->OnStarted().Subscribe(this, [this] { WhenStarted(); });
}

}  // namespace Kezmo::Tutorial
