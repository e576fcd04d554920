#pragma once

#include "framework/meta/tutorial/kez_tutorial_item.h"

namespace Kezmo::Tutorial {

/// Reacts to the start and the end of an item's step, from its own first frame on.
class KezTutorialItemHandlerBase : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezTutorialItemHandlerBase>& type);

  /// The editor-set one, or else the one on this object.
  Runtime::Ref<KezTutorialItem> TutorialItem() { return FindOnce(tutorialItem); }

  void OnFirstFrame() override;

 protected:
  KezTutorialItemHandlerBase() = default;

  virtual void WhenCompleted() {}
  virtual void WhenStarted() {}

 private:
  Runtime::Ref<KezTutorialItem> tutorialItem;
};

}  // namespace Kezmo::Tutorial
