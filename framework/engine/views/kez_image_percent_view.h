#pragma once

#include <string>

#include "runtime/flow/script.h"
#include "runtime/ui/image.h"
#include "runtime/ui/label.h"

namespace Kezmo::Presentation::View {

/// Shows how full an image is as a whole percentage, rounded down.
class KezImagePercentView : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezImagePercentView>& type);

  void OnFrame() override;

 private:
  std::string format;  ///< Such as "{0}%".
  Runtime::Ref<Runtime::Label> text;
  Runtime::Ref<Runtime::Image> image;
  float previousFillAmount = -1;
};

}  // namespace Kezmo::Presentation::View
