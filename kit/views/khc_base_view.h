#pragma once

#include "runtime/flow/script.h"
#include "runtime/ui/canvas_group.h"

namespace Kezmo::HyperCasual::Presentation::View {

/// A screen that fades in and out in real time. Neither stops a fade that is still running.
class KhcBaseView : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcBaseView>& type);

  /// Whether showing and hiding also activate and deactivate its object.
  virtual bool CanChangeVisibilitySelf() const { return changesVisibility; }
  virtual void SetCanChangeVisibilitySelf(bool value) { changesVisibility = value; }
  /// The one that was set, or else that of its object, which is added when absent.
  virtual Runtime::Ref<Runtime::CanvasGroup> CanvasGroup();

  virtual void Hide();
  virtual void Show();
  virtual void ChangeVisibilitySelf(bool visible);

 private:
  Runtime::Ref<Runtime::CanvasGroup> canvasGroup;
  bool changesVisibility = true;
};

}  // namespace Kezmo::HyperCasual::Presentation::View
