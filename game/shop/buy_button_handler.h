#pragma once

#include "runtime/flow/script.h"

namespace Runtime {
class Button;
class Image;
class Sprite;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// Turns a click on its button into a request to buy.
class BuyButtonHandler : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<BuyButtonHandler>& type);

  void OnFirstFrame() override { RegisterEventHandlers(); }

  /// Shows whether the button can buy anything.
  void ActiveControl(bool isAvaiable);

  /// Those on its own object, unless others were set.
  Runtime::Ref<Runtime::Button> GetButton();
  Runtime::Ref<Runtime::Image> GetImage();

  int Index = 0;  ///< The track. Its UpgradeButtonHandler sets it.

 protected:
  virtual void RegisterEventHandlers();

 private:
  void Pop();

  Runtime::Ref<Runtime::Button> button;
  Runtime::Ref<Runtime::Image> image;
  Runtime::Ref<Runtime::Sprite> avaiableButton;
  Runtime::Ref<Runtime::Sprite> nanButton;             ///< Too dear, or nothing left to buy.
  Runtime::Ref<Runtime::Transform> animatedTransform;  ///< It rests at a scale of 1.8.
};

}  // namespace Kezmo::Ostrane
