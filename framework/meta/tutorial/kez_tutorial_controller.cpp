/*
 * Runs a tutorial as a walk through an ordered list. Open shows the opening and waits, OK calls
 * NextTutorialItem, and from then on the completion of the item shown calls it again until the
 * list runs out. The index is the position in that walk, and completionHandler ties the controller
 * to the current item. OnFrame turns touches into completion or quitting for the steps that ask
 * for it. The panel and the indicator move under the points that a step names, and Close takes the
 * panel back to where Open found it.
 */
#include "framework/meta/tutorial/kez_tutorial_controller.h"

#include "runtime/base/log.h"
#include "runtime/input/input.h"
#include "runtime/ui/ui_frame.h"

namespace Kezmo::Tutorial {

using namespace Runtime;

namespace {

// Only position and rotation are cleared: the child keeps its own local scale under the new
// parent.
void PlaceUnder(Transform& child, Ref<Transform> parent) {
  child.SetParent(parent, Keep::LocalPose);
  child.SetLocalPosition({});
  child.SetLocalEulerAngles({});
}

}  // namespace

void KezTutorialController::Describe(TypeBuilder<KezTutorialController>& type) {
  type.Field("tutorialItemDefinitions", &KezTutorialController::tutorialItemDefinitions);
  type.Field("pnlInfo", &KezTutorialController::pnlInfo);
  type.Field("btnOk", &KezTutorialController::btnOk);
  type.Field("btnQuit", &KezTutorialController::btnQuit);
  type.Field("txtInfo", &KezTutorialController::txtInfo);
  type.Field("txtTitle", &KezTutorialController::txtTitle);
  type.Field("indicator", &KezTutorialController::indicator);
}

void KezTutorialController::Open() {
  btnOk->RemoveListeners();
  btnQuit->RemoveListeners();
  completionHandler.Dispose();
  // Without a definition OnFrame ignores touches, so a tap on the opening screen neither completes
  // nor quits anything.
  currentItemDefinition.reset();
  index = -1;
  initialInfoPanelParent = pnlInfo->Parent();
  btnOk->OnClick().Subscribe(this, [this] { NextTutorialItem(); });
  btnQuit->OnClick().Subscribe(this, [this] { Close(); });
}

void KezTutorialController::Close() {
  completionHandler.Dispose();
  indicator->GetObject().SetActive(false);
  PlaceUnder(*pnlInfo, initialInfoPanelParent);
  btnOk->GetObject().SetActive(true);
  GetObject().SetActive(false);
}

// With three steps and the second disabled, index goes from -1 to 0, then 2, then 3 for the end
// screen, and the next OK makes it 4, which closes. An empty list leads straight to the end
// screen.
void KezTutorialController::NextTutorialItem() {
  completionHandler.Dispose();
  isWaitingForTouchEnd = false;
  while (++index < std::ssize(tutorialItemDefinitions)) {
    const KezTutorialItemDefinition& definition = tutorialItemDefinitions[index];
    if (!definition.IsEnabled()) continue;
    const Ref<KezTutorialItem> item = definition.FindItem();
    if (item && item->isEnabled) return ShowStep(definition, item);
    if (!item) Log::Warning("Tutorial step {} ('{}') has no item", index, definition.Id());
  }
  if (index == std::ssize(tutorialItemDefinitions)) {
    ShowEndScreen();
  } else {
    Close();
  }
}

void KezTutorialController::ShowStep(const KezTutorialItemDefinition& definition,
                                     Ref<KezTutorialItem> item) {
  currentItem = item;
  currentItemDefinition = definition;
  btnOk->GetObject().SetActive(false);
  indicator->GetObject().SetActive(true);
  if (const auto point = definition.IndicatorPoint()) PlaceUnder(*indicator, point->GetTransform());
  if (const auto point = definition.InfoPanelPoint()) PlaceUnder(*pnlInfo, point->GetTransform());

  const int step = index;
  // Subscribed before Execute, or a completion during that call would be missed and the step would
  // never end.
  completionHandler = item->OnCompleted().Subscribe(this, [this] { NextTutorialItem(); });
  item->Execute();
  // An item may complete as it starts, and the panel has then moved on.
  if (index == step) SetInfoText(item->Text);
}

void KezTutorialController::ShowEndScreen() {
  btnOk->GetObject().SetActive(true);
  indicator->GetObject().SetActive(false);
  SetInfoText(lastInfoText);
}

Ref<UiRect> KezTutorialController::CurrentItemTarget() const {
  if (currentItemDefinition && currentItemDefinition->Target()) {
    return currentItemDefinition->Target();
  }
  return currentItem ? currentItem->target : nullptr;
}

void KezTutorialController::OnFrame() {
  const Ref<UiRect> target = CurrentItemTarget();
  if (!target || !currentItemDefinition || !currentItemDefinition->IsAutoHandled()) return;
  if (Input::Touches().empty()) return;

  const TouchPhase phase = Input::Touches().front().phase;
  // Only the press has to be inside the target; the finger may lift anywhere.
  if (isWaitingForTouchEnd && phase == TouchPhase::Lifted) {
    isWaitingForTouchEnd = false;
    // The last step's target stays on the end screen, but its item is done.
    if (!completionHandler.IsDisposed()) currentItem->Complete();
  } else if (!isWaitingForTouchEnd && phase == TouchPhase::Pressed) {
    isWaitingForTouchEnd = UiFrame::Of(target->GetObject()).Contains(Input::PointerPosition());
    // Goes through the quit button, so its other listeners hear of it as well as Close.
    if (!isWaitingForTouchEnd) btnQuit->TellListeners();
  }
}

}  // namespace Kezmo::Tutorial
