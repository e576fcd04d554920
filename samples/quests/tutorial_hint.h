#pragma once

#include <string>

#include "framework/meta/quests/kez_goal.h"
#include "framework/meta/tutorial/kez_tutorial_item_handler_base.h"

namespace Samples {

/// Gives a tutorial step its text. With a goal, it also completes the step once that is reached.
class TutorialHint : public Kezmo::Tutorial::KezTutorialItemHandlerBase {
 public:
  static void Describe(Runtime::TypeBuilder<TutorialHint>& type);

 protected:
  void WhenStarted() override;
  void WhenCompleted() override;

 private:
  std::string text;
  Runtime::Ref<Kezmo::Quest::Goal::KezGoal> goal;
  Runtime::SerialDisposable goalWatch;
};

}  // namespace Samples
