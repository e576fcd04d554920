#pragma once

#include "runtime/flow/script.h"

namespace Runtime {
class Button;
class Label;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class BuyButtonHandler;

/// The price and the buy button of one upgrade track.
class UpgradeButtonHandler : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<UpgradeButtonHandler>& type);

  void OnFirstFrame() override;

  /// The one on `BuyButton`'s object.
  BuyButtonHandler& BuyHandler() const;

  Runtime::Ref<Runtime::Label> CostText;
  Runtime::Ref<Runtime::Button> BuyButton;
  Runtime::Ref<Runtime::SceneObject> MaxLevelLook;  ///< Optional. Shown once all is bought.

 private:
  int index = 0;  ///< The track.
};

}  // namespace Kezmo::Ostrane
