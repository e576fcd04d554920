#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// Lets its object be seen in the first scene that ever holds it, and never again.
class Tutorial : public Runtime::Script {
 public:
  void OnFirstFrame() override;

  /// Stored: 0 until the hint has been shown.
  int TutorialShow() const;
  void SetTutorialShow(int shown);
};

}  // namespace Kezmo::Ostrane
