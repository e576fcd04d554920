/*
 * Announces a wish to buy when the button is clicked, then makes the button pop. The click only
 * publishes OnBuy with the track's index; no price is checked or paid here. Which of the two
 * sprites is shown is decided by whoever calls ActiveControl.
 */
#include "game/shop/buy_button_handler.h"

#include "game/events.h"
#include "runtime/graphics/pictures/sprite.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void BuyButtonHandler::Describe(TypeBuilder<BuyButtonHandler>& type) {
  type.Field("button", &BuyButtonHandler::button);
  type.Field("image", &BuyButtonHandler::image);
  type.Field("avaiableButton", &BuyButtonHandler::avaiableButton);
  type.Field("nanButton", &BuyButtonHandler::nanButton);
  type.Field("animatedTransform", &BuyButtonHandler::animatedTransform);
}

void BuyButtonHandler::ActiveControl(bool isAvaiable) {
  GetImage()->SetSprite(isAvaiable ? avaiableButton : nanButton);
}

Ref<Button> BuyButtonHandler::GetButton() { return FindOnce(button); }

Ref<Image> BuyButtonHandler::GetImage() { return FindOnce(image); }

void BuyButtonHandler::RegisterEventHandlers() {
  GetButton()->OnClick().Subscribe(this, [this] {
    KezMessageBus::Publish(UpgradeSystemEvents::OnBuy{.Index = Index});
    Pop();
  });
}

void BuyButtonHandler::Pop() {
  Animate(animatedTransform).Scale(2.1f, 0.1f).WithEase(Ease::InBounce).Then([this] {
    Animate(animatedTransform).Scale(1.8f, 0.1f);
  });
}

}  // namespace Kezmo::Ostrane
