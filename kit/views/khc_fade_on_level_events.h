#pragma once

#include "kit/level/khc_level_events.h"
#include "runtime/flow/script.h"
#include "runtime/ui/canvas_group.h"

namespace Kezmo::HyperCasual::UserInterface {

/// Fades a screen in when the level starts, and out for good when it ends.
class KhcFadeOnLevelEvents : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcFadeOnLevelEvents>& type);

  void OnCreate() override { RegisterEventHandlers(); }
  void OnFirstFrame() override;
  void OnDestroy() override;

 protected:
  using KhcLevelEvents = Level::Events::KhcLevelEvents;

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}
  virtual void HandleOnStart(const KhcLevelEvents::OnStart& event);
  virtual void HandleOnEnd(const KhcLevelEvents::OnEnd& event);

 private:
  Runtime::Tween Fade(float from, float to);

  Runtime::Ref<Runtime::CanvasGroup> canvasGroup;  ///< When it is not set, that of its object.
};

}  // namespace Kezmo::HyperCasual::UserInterface
