#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

class DifficultyTable;

/// Dresses the Glove on its object in the material of its level.
class GloveColorHandler : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<GloveColorHandler>& type);

  void OnFirstFrame() override;

  /// At the start the look changes at once; later, when merging gloves have had time to arrive.
  void ColorChange(bool isStart);
  void SetTexture();

 protected:
  virtual void RegisterEventHandlers();

 private:
  Runtime::Ref<DifficultyTable> difficulty;
};

}  // namespace Kezmo::Ostrane
