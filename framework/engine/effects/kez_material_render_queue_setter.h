#pragma once

#include "framework/core/lifecycle/kez_render_queue.h"
#include "runtime/flow/script.h"

namespace Kezmo {

/// Sets the render queue of its object's renderers, each on a material of its own.
class KezMaterialRenderQueueSetter : public Runtime::Script, public IKezMaterialRenderQueueSetter {
 public:
  static void Describe(Runtime::TypeBuilder<KezMaterialRenderQueueSetter>& type);

  int Value() const override { return value; }
  /// Applies it at once.
  void SetValue(int renderQueue) override;

  void OnFirstFrame() override { UpdateValue(Value()); }

 protected:
  virtual void UpdateValue(int renderQueue);

 private:
  int value = 3002;
  bool isIncludeSelf = true;
  bool isIncludeChildren = true;  ///< That search takes the object itself too.
  bool isIncludeChildrenInactiveRenderers = false;
};

}  // namespace Kezmo
