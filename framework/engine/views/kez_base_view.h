#pragma once

#include "runtime/flow/script.h"
#include "runtime/ui/canvas_group.h"

namespace Kezmo::Presentation::View {

class IKezBaseView {
 public:
  virtual ~IKezBaseView() = default;

  virtual void HideInstantly() = 0;
  virtual void Show() = 0;
  virtual void ShowInstantly() = 0;
};

/// A view that is shown and hidden by fading its canvas group, in real time.
class KezBaseView : public Runtime::Script, public virtual IKezBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KezBaseView>& type);

  /// Each completes a fade that is still running, and then starts its own.
  void Show() override;
  virtual void Hide();

  /// These two leave the alpha, and any running fade, alone.
  void ShowInstantly() override;
  void HideInstantly() override;

 protected:
  /// Whether showing and hiding also activate and deactivate the view's object.
  virtual bool CanChangeVisibilitySelf() const { return canChangeVisibilitySelf; }
  virtual void SetCanChangeVisibilitySelf(bool can) { canChangeVisibilitySelf = can; }
  virtual Runtime::Ref<Runtime::CanvasGroup> CanvasGroup();
  virtual void ChangeVisibilitySelf(bool value);

 private:
  Runtime::Ref<Runtime::CanvasGroup> canvasGroup;
  bool canChangeVisibilitySelf = true;
};

}  // namespace Kezmo::Presentation::View
