#pragma once

#include <optional>

#include "kit/level/khc_level_events.h"
#include "kit/views/khc_base_view.h"
#include "runtime/ui/button.h"

namespace Kezmo::HyperCasual::Presentation::View::Level {

/// Shows a moment after the level ends, and offers the next level or a replay. It has to start
/// active, to subscribe; it hides itself at its first frame.
class KhcEndLevelViewBase : public KhcBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KhcEndLevelViewBase>& type);

  virtual float DefaultShowViewDelaySeconds() const { return defaultShowViewDelaySeconds; }
  virtual void SetDefaultShowViewDelaySeconds(float value) { defaultShowViewDelaySeconds = value; }
  virtual Runtime::Ref<Runtime::Button> NextButton() const { return nextButton; }
  virtual void SetNextButton(Runtime::Ref<Runtime::Button> value) { nextButton = value; }
  virtual Runtime::Ref<Runtime::Button> RestartButton() const { return restartButton; }
  virtual void SetRestartButton(Runtime::Ref<Runtime::Button> value) { restartButton = value; }

  virtual void ShowWithDelay(std::optional<Runtime::TimeSpan> delay = std::nullopt);

  void OnFirstFrame() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

 protected:
  using KhcLevelEvents = HyperCasual::Level::Events::KhcLevelEvents;

  KhcEndLevelViewBase() = default;

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() { clicks.Clear(); }
  virtual void HandleOnNextButtonClick() {}
  virtual void HandleOnRestartButtonClick() {}

  void HideAndAskForNextLevel();
  void HideAndAskForRestart();

 private:
  float defaultShowViewDelaySeconds = 0.75f;
  Runtime::Ref<Runtime::Button> nextButton;
  Runtime::Ref<Runtime::Button> restartButton;
  Runtime::CompositeDisposable clicks;
};

/// Also plays the scene's effects, if it has any, at the moment of the win.
class KhcSuccessLevelView : public KhcEndLevelViewBase {
 protected:
  void RegisterEventHandlers() override;
  void HandleOnNextButtonClick() override { HideAndAskForNextLevel(); }
  void HandleOnRestartButtonClick() override { HideAndAskForRestart(); }
  virtual void HandleOnSuccessLevelEvent(const KhcLevelEvents::OnSuccess& event);
};

class KhcFailLevelView : public KhcEndLevelViewBase {
 protected:
  void RegisterEventHandlers() override;
  void HandleOnNextButtonClick() override { HideAndAskForNextLevel(); }
  void HandleOnRestartButtonClick() override { HideAndAskForRestart(); }
  virtual void HandleOnFailLevelEvent(const KhcLevelEvents::OnFail& event);
};

}  // namespace Kezmo::HyperCasual::Presentation::View::Level
