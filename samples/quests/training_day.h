#pragma once

#include <string>

#include "framework/meta/quests/kez_quest.h"
#include "framework/meta/tutorial/kez_tutorial_controller.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "samples/quests/bell_condition.h"
#include "samples/quests/tally_goal.h"

namespace Samples {

/// Plays a quest from three buttons: a bell starts it, punches make its first goal and a rewarded
/// ad its second. A coach comments on it in a pop-up.
class TrainingDay : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<TrainingDay>& type);

  void OnFirstFrame() override;

 private:
  void OpenTutorial();
  void RingBell();
  void Punch();
  Runtime::Task<> WatchAd();
  void Celebrate();
  /// Has the coach say what the quest needs next.
  void Advise();

  Runtime::Ref<Kezmo::Quest::Model::KezQuest> quest;
  Runtime::Ref<BellCondition> bell;
  Runtime::Ref<TallyGoal> punches;
  Runtime::Ref<TallyGoal> ads;

  Runtime::Ref<Runtime::Button> bellButton;
  Runtime::Ref<Runtime::Button> punchButton;
  Runtime::Ref<Runtime::Button> adButton;
  Runtime::Ref<Runtime::Button> helpButton;
  Runtime::Ref<Kezmo::Tutorial::KezTutorialController> tutorial;
  std::string welcome;   ///< The tutorial's opening.
  std::string farewell;  ///< Its end screen.

  Runtime::Ref<Runtime::SceneObject> coach;
  Runtime::Ref<Runtime::Transform> bag;
  Runtime::Ref<Runtime::ParticleEmitter> sparks;
  Runtime::Ref<Runtime::ParticleEmitter> confetti;
};

}  // namespace Samples
