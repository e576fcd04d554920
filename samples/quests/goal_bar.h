#pragma once

#include "framework/meta/quests/kez_goal.h"
#include "runtime/flow/script.h"
#include "runtime/ui/image.h"
#include "runtime/ui/label.h"

namespace Samples {

/// Shows what a goal asks for, and how far it has come.
class GoalBar : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<GoalBar>& type);

  void OnFirstFrame() override;

 private:
  void ShowAmount(int amount);

  Runtime::Ref<Kezmo::Quest::Goal::KezGoal> goal;
  Runtime::Ref<Runtime::Label> caption;
  Runtime::Ref<Runtime::Label> count;
  Runtime::Ref<Runtime::Image> fill;
};

}  // namespace Samples
