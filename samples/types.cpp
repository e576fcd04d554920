#include "samples/types.h"

#include "samples/fire/fire_panel.h"
#include "samples/fire/jet_aimer.h"
#include "samples/quests/fan_row.h"
#include "samples/quests/goal_bar.h"
#include "samples/quests/quest_card.h"
#include "samples/quests/speech_bubble.h"
#include "samples/quests/training_day.h"
#include "samples/quests/tutorial_hint.h"
#include "samples/toy_dropper.h"

namespace Samples {

void RegisterSampleTypes(Runtime::TypeRegistry& types) {
  types.Add<ToyDropper>("samples");
  types.Add<FirePanel, JetAimer>("samples");
  types.Add<BellCondition, FanRow, GoalBar, QuestCard, SpeechBubble, TallyGoal, TrainingDay,
            TutorialHint>("samples");
}

}  // namespace Samples
