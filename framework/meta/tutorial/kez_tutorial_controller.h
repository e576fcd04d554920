#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/meta/tutorial/kez_tutorial_item_definition.h"
#include "runtime/ui/button.h"
#include "runtime/ui/label.h"

namespace Kezmo::Tutorial {

/// Leads the player through a list of steps, between an opening and an end screen that each wait
/// for OK. Nothing is saved: whenever it is enabled, it starts from the opening.
class KezTutorialController : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezTutorialController>& type);

  void OnEnable() override { Open(); }
  void OnFrame() override;

  /// Puts the panel back and deactivates its own object.
  virtual void Close();
  /// Takes the two buttons for itself: their other listeners are removed.
  virtual void Open();
  /// Shows the next step that is enabled, then the end screen, and after that closes.
  void NextTutorialItem();

  virtual void SetInitialInfoText(std::string text) { SetInfoText(std::move(text)); }
  /// For the end screen.
  virtual void SetLastInfoText(std::string text) { lastInfoText = std::move(text); }
  virtual void SetTitleText(std::string text) { txtTitle->SetText(std::move(text)); }
  void SetInfoText(std::string text) { txtInfo->SetText(std::move(text)); }

  /// The area to tap: the step's own, or else its item's. False when neither has one.
  Runtime::Ref<Runtime::UiRect> CurrentItemTarget() const;

 private:
  void ShowStep(const KezTutorialItemDefinition& definition, Runtime::Ref<KezTutorialItem> item);
  void ShowEndScreen();

  std::vector<KezTutorialItemDefinition> tutorialItemDefinitions;
  Runtime::Ref<Runtime::Transform> pnlInfo;
  Runtime::Ref<Runtime::Button> btnOk;
  Runtime::Ref<Runtime::Button> btnQuit;
  Runtime::Ref<Runtime::Label> txtInfo;
  Runtime::Ref<Runtime::Label> txtTitle;
  Runtime::Ref<Runtime::Transform> indicator;

  bool isWaitingForTouchEnd = false;
  int index = -1;
  std::string lastInfoText;
  Runtime::Ref<Runtime::Transform> initialInfoPanelParent;
  Runtime::Ref<KezTutorialItem> currentItem;
  std::optional<KezTutorialItemDefinition> currentItemDefinition;
  Runtime::Disposable completionHandler;  ///< Lives while a step is shown.
};

}  // namespace Kezmo::Tutorial
