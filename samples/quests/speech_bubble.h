#pragma once

#include <string>

#include "framework/meta/popups/kez_popup_base.h"
#include "runtime/ui/label.h"

namespace Samples {

/// A pop-up with a line that its source says.
class SpeechBubble : public Kezmo::Popup::KezPopupBase {
 public:
  static void Describe(Runtime::TypeBuilder<SpeechBubble>& type);

  void Say(std::string line);

 private:
  Runtime::Ref<Runtime::Label> label;
  Runtime::Ref<Runtime::Transform> body;  ///< Bounces at each line.
};

}  // namespace Samples
