#pragma once

#include "framework/meta/quests/kez_condition.h"

namespace Samples {

/// Met once the bell has been rung in this run.
class BellCondition : public Kezmo::Quest::Condition::Model::KezCondition {
 public:
  bool Check() const override { return wasRung; }

  void Ring() {
    wasRung = true;
    InvokeOnMet();
  }

 private:
  bool wasRung = false;
};

}  // namespace Samples
