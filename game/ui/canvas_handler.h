#pragma once

#include "game/events.h"
#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// Shows and hides the pieces of the screen as the Level asks.
class CanvasHandler : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<CanvasHandler>& type);

  void OnCreate() override { RegisterEventHandlers(); }

  virtual void StartButton(const CanvasEvents::OnShowText& request);
  virtual void UpgradeImage(const CanvasEvents::OnShowUpgrade& request);
  /// Showing always makes another panel; hiding hides the latest.
  virtual void FinalImage(const CanvasEvents::OnShowFinal& request);

  Runtime::Ref<Runtime::SceneObject> TapToPlayButton;
  Runtime::Ref<Runtime::SceneObject> UpgradeUI;
  Runtime::Ref<Runtime::SceneObject> FinalUI;  ///< A template.

 protected:
  virtual void RegisterEventHandlers();

 private:
  Runtime::Ref<Runtime::SceneObject> initialFinalUI;
};

}  // namespace Kezmo::Ostrane
