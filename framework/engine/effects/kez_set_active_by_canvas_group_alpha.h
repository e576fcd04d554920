#pragma once

#include "runtime/flow/script.h"
#include "runtime/ui/canvas_group.h"

namespace Kezmo {

/// Keeps its object active exactly while its canvas group's alpha is above 0.
class KezSetActiveByCanvasGroupAlpha : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezSetActiveByCanvasGroupAlpha>& type);

  void OnFirstFrame() override { RegisterEventHandlers(); }

 protected:
  virtual Runtime::Ref<Runtime::CanvasGroup> CanvasGroup();
  virtual void RegisterEventHandlers();

 private:
  Runtime::Ref<Runtime::CanvasGroup> canvasGroup;
};

}  // namespace Kezmo
