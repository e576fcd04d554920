/*
 * Keeps an item's two state flags in step with the signals that announce its start and its end.
 */
#include "framework/meta/tutorial/kez_tutorial_item.h"

namespace Kezmo::Tutorial {

void KezTutorialItemIdentifier::Describe(Runtime::TypeBuilder<KezTutorialItemIdentifier>& type) {
  type.Field("id", &KezTutorialItemIdentifier::id);
}

void KezTutorialItem::Describe(Runtime::TypeBuilder<KezTutorialItem>& type) {
  type.Field("isEnabled", &KezTutorialItem::isEnabled);
  type.Field("identifier", &KezTutorialItem::identifier);
  type.Field("target", &KezTutorialItem::target);
}

// The flags change before the signal, because a listener may start the next step from within it.
void KezTutorialItem::Complete() {
  IsCompleted = true;
  IsRunning = false;
  InvokeOnCompleted();
}

void KezTutorialItem::Execute() {
  IsCompleted = false;
  IsRunning = true;
  InvokeOnStarted();
}

}  // namespace Kezmo::Tutorial
