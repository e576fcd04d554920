#pragma once

#include <string>

#include "framework/meta/tutorial/kez_tutorial_item.h"

namespace Kezmo::Tutorial {

/// One step in a tutorial's list.
class KezTutorialItemDefinition {
 public:
  static void Describe(Runtime::TypeBuilder<KezTutorialItemDefinition>& type);

  const std::string& Id() const { return id; }
  Runtime::Ref<KezTutorialItem> TutorialItem() const { return tutorialItem; }
  bool IsEnabled() const { return isEnabled; }
  /// Whether a tap inside the target completes the step, and one outside ends the tutorial.
  bool IsAutoHandled() const { return isAutoHandled; }
  Runtime::Ref<Runtime::UiRect> Target() const { return target; }
  Runtime::Ref<Runtime::UiRect> InfoPanelPoint() const { return pnlInfoPoint; }
  Runtime::Ref<Runtime::UiRect> IndicatorPoint() const { return indicatorPoint; }

  /// The item that it names, else the one beside the first active identifier with its id, else the
  /// one on its target. False when there is none.
  Runtime::Ref<KezTutorialItem> FindItem() const;

 private:
  std::string id;
  Runtime::Ref<KezTutorialItem> tutorialItem;
  bool isEnabled = true;
  bool isAutoHandled = true;
  Runtime::Ref<Runtime::UiRect> target;
  Runtime::Ref<Runtime::UiRect> pnlInfoPoint;
  Runtime::Ref<Runtime::UiRect> indicatorPoint;
};

}  // namespace Kezmo::Tutorial
