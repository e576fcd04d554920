#pragma once

#include "framework/engine/views/kez_base_view.h"
#include "runtime/ui/canvas.h"

namespace Kezmo::Presentation::View {

/// Covers every other canvas for as long as it exists.
class KezBootView : public KezBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KezBootView>& type);

  void OnCreate() override;
  void OnDestroy() override { SetCovering(false); }

 protected:
  virtual Runtime::Ref<Runtime::Canvas> Canvas();

 private:
  void SetCovering(bool covers);

  Runtime::Ref<Runtime::Canvas> canvas;
};

}  // namespace Kezmo::Presentation::View
