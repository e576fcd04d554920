/*
 * Turns three bus messages into showing or hiding parts of the screen. The subscriptions are made
 * on creation rather than on the first frame. The start button and the upgrade panel are existing
 * objects that are switched on and off, whereas the final panel is spawned from a template when it
 * is asked for.
 */
#include "game/ui/canvas_handler.h"

#include "runtime/ui/ui_rect.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CanvasHandler::Describe(TypeBuilder<CanvasHandler>& type) {
  type.Field("TapToPlayButton", &CanvasHandler::TapToPlayButton);
  type.Field("UpgradeUI", &CanvasHandler::UpgradeUI);
  type.Field("FinalUI", &CanvasHandler::FinalUI);
}

void CanvasHandler::StartButton(const CanvasEvents::OnShowText& request) {
  // Any state other than Active hides the button.
  TapToPlayButton->SetActive(request.IsActive == ObjectStates::Active);
}

void CanvasHandler::UpgradeImage(const CanvasEvents::OnShowUpgrade& request) {
  UpgradeUI->SetActive(request.IsActive == ObjectStates::Active);
}

void CanvasHandler::FinalImage(const CanvasEvents::OnShowFinal& request) {
  if (request.IsActive == ObjectStates::Active) {
    initialFinalUI = World::Spawn(FinalUI);
    initialFinalUI->GetTransform().SetParent(GetTransform());
    initialFinalUI->Find<UiRect>()->SetCornerOffsets({0, 0}, {0, 0});
  } else if (initialFinalUI) {
    // Reached only once a final panel has been made; a request to hide before that does nothing.
    initialFinalUI->SetActive(false);
  }
}

void CanvasHandler::RegisterEventHandlers() {
  KezMessageBus::OnEvent<CanvasEvents::OnShowText>().Subscribe(
      this, [this](const auto& request) { StartButton(request); });
  KezMessageBus::OnEvent<CanvasEvents::OnShowFinal>().Subscribe(
      this, [this](const auto& request) { FinalImage(request); });
  KezMessageBus::OnEvent<CanvasEvents::OnShowUpgrade>().Subscribe(
      this, [this](const auto& request) { UpgradeImage(request); });
}

}  // namespace Kezmo::Ostrane
