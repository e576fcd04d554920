#pragma once

#include "runtime/flow/script.h"

namespace Runtime {
class Button;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// Starts the run when the button on its object is clicked, and hides that object's parent.
class PlayButtonHandler : public Runtime::Script {
 public:
  void OnFirstFrame() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void ButtonHandler();

  Runtime::Ref<Runtime::Button> Button;

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}
};

/// Makes its object swell and shrink for ever.
class PlayButtonEffect : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<PlayButtonEffect>& type);

  void OnFirstFrame() override;

  float Scale = 0;
  float Time = 0;  ///< Seconds each way.
  Runtime::Ease Ease = Runtime::kDefaultEase;
};

}  // namespace Kezmo::Ostrane
