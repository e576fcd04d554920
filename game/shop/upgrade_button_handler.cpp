/*
 * Hands its track index to the buy button on the first frame, so that a click there names the
 * right track.
 */
#include "game/shop/upgrade_button_handler.h"

#include "game/shop/buy_button_handler.h"
#include "runtime/ui/button.h"
#include "runtime/ui/label.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void UpgradeButtonHandler::Describe(TypeBuilder<UpgradeButtonHandler>& type) {
  type.Field("CostText", &UpgradeButtonHandler::CostText);
  type.Field("BuyButton", &UpgradeButtonHandler::BuyButton);
  type.Field("MaxLevelLook", &UpgradeButtonHandler::MaxLevelLook);
  type.Field("index", &UpgradeButtonHandler::index);
}

void UpgradeButtonHandler::OnFirstFrame() { BuyHandler().Index = index; }

// Looks the handler up on each call and dereferences it at once, so BuyButton must be set and its
// object must carry a BuyButtonHandler.
BuyButtonHandler& UpgradeButtonHandler::BuyHandler() const {
  return *BuyButton->GetObject().Find<BuyButtonHandler>();
}

}  // namespace Kezmo::Ostrane
