#pragma once

#include "kit/level/khc_level_events.h"
#include "kit/views/khc_base_view.h"
#include "runtime/ui/button.h"

namespace Kezmo::HyperCasual::Presentation::View::Level {

/// Shows when a level has loaded, and starts it. One inside the level's own scene comes too late to
/// hear of the load, and so stays as the scene has it.
class KhcStartLevelViewBase : public KhcBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KhcStartLevelViewBase>& type);

  /// Whether it starts the level at its first frame, and never shows.
  virtual bool IsAutoSkipEnabled() const { return isAutoSkipEnabled; }

  void Show() override;
  virtual void StartLevel();

  void OnFirstFrame() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

 protected:
  using KhcLevelEvents = HyperCasual::Level::Events::KhcLevelEvents;

  KhcStartLevelViewBase() = default;

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}
  virtual void HandleOnLoadLevelEvent(const KhcLevelEvents::OnLoad& /*event*/) { Show(); }

 private:
  bool isAutoSkipEnabled = false;
};

/// Starts the level as soon as the pointer is held anywhere, once each time that it is enabled.
class KhcStartLevelView : public KhcStartLevelViewBase {
 public:
  void StartLevel() override;

  void OnEnable() override { IsInvokedStartLevel = false; }
  void OnFrame() override;

  bool IsInvokedStartLevel = false;
};

/// Starts the level on the click of its button.
class KhcStartLevelButtonView : public KhcStartLevelViewBase {
 public:
  static void Describe(Runtime::TypeBuilder<KhcStartLevelButtonView>& type);

  Runtime::Ref<Runtime::Button> Button;

 protected:
  void RegisterEventHandlers() override;
  void UnRegisterEventHandlers() override;

 private:
  Runtime::Disposable click;
};

}  // namespace Kezmo::HyperCasual::Presentation::View::Level
