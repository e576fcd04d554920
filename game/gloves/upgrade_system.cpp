/*
 * Sells upgrades and keeps their cards up to date. A purchase arrives as an OnBuy event with a
 * track's index, is paid for through a message that the coin side answers, and then moves the
 * track on by one step. After that the cards are drawn again from the tracks' next prices and the
 * coins at hand. The vectors buttons and upgradeButtonHandler must match, as one index serves
 * both.
 */
#include "game/gloves/upgrade_system.h"

#include "game/coins/coin_system.h"
#include "game/events.h"
#include "game/gloves/glove_color_handler.h"
#include "game/runner/character_handler.h"
#include "game/shop/buy_button_handler.h"
#include "game/shop/upgrade_button_handler.h"
#include "runtime/animation/clip_player.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/label.h"
#include "runtime/ui/ui_rect.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void Buttons::Describe(TypeBuilder<Buttons>& type) {
  type.Field("buttonDatas", &Buttons::buttonDatas);
  type.Field("buttonObject", &Buttons::buttonObject);
  type.Field("rectTransform", &Buttons::rectTransform);
}

void UpgradeSystem::Describe(TypeBuilder<UpgradeSystem>& type) {
  type.Base<KezSceneSingletonBase>();
  type.Field("buttons", &UpgradeSystem::buttons);
  type.Field("upgradeButtonHandler", &UpgradeSystem::upgradeButtonHandler);
  type.Field("upgradeButtonDatas", &UpgradeSystem::upgradeButtonDatas);
  type.Field("AnimationPlayer", &UpgradeSystem::AnimationPlayer);
  type.Field("gloveColorHandler", &UpgradeSystem::gloveColorHandler);
}

void UpgradeSystem::OnFirstFrame() {
  RegisterEventHandlers();
  // A second tap on the last level's next button must not buy from a panel that can't be seen yet.
  Find<CanvasGroup>()->interactable = false;
  // Taps are let in again when the panel opens, and not before.
  After(0.45f, [this] { OpenPanel(); });
  ButtonControl();
}

void UpgradeSystem::Upgrade(int index) {
  if (buttons.empty()) return;
  UpgradeButtonDatas& track = SelectTrack(index);
  const std::optional<int> price = track.NextCost();
  // A track without a next price is at its end, so nothing is charged.
  if (!price) return;

  CoinSystemEvents::SetUpgradeAvaiableValue payment{.DoUpgrade = true, .CoinCount = *price};
  // The message carries the answer back: handlers write IsUpgradable into this same object, so it
  // must be a named variable and be read after Publish returns.
  KezMessageBus::Publish(payment);
  if (!payment.IsUpgradable)
    return upgradeButtonHandler.at(index)->BuyHandler().ActiveControl(false);

  // The index has to move before the cards are drawn, or this one would go on showing the price
  // just paid.
  track.SetCurrentIndex(track.CurrentIndex() + 1);
  ButtonControl();
  CharacterHandler::Instance()->PlayUpgradeParticle();
  gloveColorHandler->SetTexture();
}

void UpgradeSystem::ButtonControl() {
  // One purchase can put the other tracks out of reach, so the cards are refreshed together.
  for (int index = 0; index < std::ssize(buttons); ++index) ButtonControlSub(index);
}

void UpgradeSystem::ButtonControlSub(int index) {
  const std::optional<int> price = SelectTrack(index).NextCost();
  // The price is tested first, since a track at its end has none to compare. Having exactly the
  // price is enough: 100 coins buy an upgrade for 100.
  const bool canBuy = price && CoinSystem::Instance()->CurrentCoin() >= *price;

  const UpgradeButtonHandler& card = *upgradeButtonHandler.at(index);
  card.CostText->SetText(price ? std::to_string(*price) : "Max Level");
  if (card.MaxLevelLook) card.MaxLevelLook->SetActive(!price);
  card.BuyButton->interactable = canBuy;
  card.BuyHandler().ActiveControl(canBuy);
}

void UpgradeSystem::RegisterEventHandlers() {
  KezMessageBus::OnEvent<UpgradeSystemEvents::OnBuy>().Subscribe(
      this, [this](const auto& request) { Upgrade(request.Index); });
}

int UpgradeSystem::ValueOfTrack(int index) const {
  // Here upgradeButtonDatas tells only whether a track has been set at all; the value comes from
  // the track asked for. Until then the answer is 1.
  return upgradeButtonDatas ? buttons.at(index).buttonDatas->CurrentValue() : 1;
}

UpgradeButtonDatas& UpgradeSystem::SelectTrack(int index) {
  // The choice stays behind after the call, so once the cards are drawn it is the last track and
  // not the one bought.
  upgradeButtonDatas = buttons.at(index).buttonDatas;
  return *upgradeButtonDatas;
}

// This is for a single opening, because it destroys the clip player it needs 0.2 seconds later,
// about 0.65 seconds after the first frame.
void UpgradeSystem::OpenPanel() {
  AnimationPlayer->PlayAnimation("UpgradePanel_openn");
  CanvasGroup& panel = *Find<CanvasGroup>();
  panel.SetAlpha(1);
  panel.interactable = true;
  // Without its clip player the panel stays as the clip left it, and the buttons are free to pop.
  After(0.2f, [this] { AnimationPlayer->AnimationComponent()->Destroy(); });
}

}  // namespace Kezmo::Ostrane
