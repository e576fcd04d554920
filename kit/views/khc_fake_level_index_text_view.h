#pragma once

#include <string>

#include "kit/views/khc_base_view.h"
#include "runtime/ui/label.h"

namespace Kezmo::HyperCasual::Presentation::View {

/// Shows the player's level number, counted from 1, whenever it is enabled. It only ever fades.
class KhcFakeLevelIndexTextView : public KhcBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KhcFakeLevelIndexTextView>& type);

  bool CanChangeVisibilitySelf() const override { return canChangeVisibilitySelf; }
  void SetCanChangeVisibilitySelf(bool value) override { canChangeVisibilitySelf = value; }
  /// Seconds after showing; with 0 it stays.
  virtual float DurationToHide() const { return durationToHide; }
  virtual void SetDurationToHide(float value) { durationToHide = value; }
  /// {0} stands for the number.
  virtual std::string TextFormat() const { return textFormat; }
  virtual void SetTextFormat(std::string value) { textFormat = std::move(value); }
  /// As it is stored at this moment, or as the run has it while it tries out a level.
  virtual int FakeLevelIndex() const;
  virtual Runtime::Ref<Runtime::Label> FakeLevelIndexText() const { return txtFakeLevelIndex; }
  virtual void SetFakeLevelIndexText(Runtime::Ref<Runtime::Label> value) {
    txtFakeLevelIndex = value;
  }

  void Hide() override;
  void Show() override;
  virtual void SetText(const std::string& text) { FakeLevelIndexText()->SetText(text); }

  void OnEnable() override { Show(); }
  void OnDestroy() override { UnRegisterEventHandlers(); }

 protected:
  virtual void UnRegisterEventHandlers() { hideDisposable.Dispose(); }

 private:
  std::string textFormat = "Level {0}";
  float durationToHide = 0;
  Runtime::Ref<Runtime::Label> txtFakeLevelIndex;
  Runtime::SerialDisposable hideDisposable;
  bool canChangeVisibilitySelf = false;
};

}  // namespace Kezmo::HyperCasual::Presentation::View
