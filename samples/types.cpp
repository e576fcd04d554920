/*
 * Enters the sample classes in a type registry under the module name "samples", grouped by their
 * folders.
 */
#include "samples/types.h"

#include "samples/arena/camera_buttons.h"
#include "samples/arena/lookout.h"
#include "samples/arena/pilot.h"
#include "samples/arena/sneak.h"
#include "samples/arena/star_hunt.h"
#include "samples/arena/trail.h"
#include "samples/arena/walker.h"
#include "samples/fire/fire_panel.h"
#include "samples/fire/jet_aimer.h"
#include "samples/menus/level_menu.h"
#include "samples/menus/swipe_mascot.h"
#include "samples/quests/fan_row.h"
#include "samples/quests/goal_bar.h"
#include "samples/quests/quest_card.h"
#include "samples/quests/speech_bubble.h"
#include "samples/quests/training_day.h"
#include "samples/quests/tutorial_hint.h"
#include "samples/showcase/toy_dropper.h"

namespace Samples {

// A new component or asset class has to be added here. NoComponentOrAssetClassIsMissing reads the
// sources of the samples folder and fails for one that is not registered, unless its name ends in
// "Base" or is on the test's own list.
void RegisterSampleTypes(Runtime::TypeRegistry& types) {
  types.Add<ToyDropper>("samples");
  types.Add<FirePanel, JetAimer>("samples");
  types.Add<CameraButtons, Lookout, Pilot, Sneak, StarHunt, Trail, Walker>("samples");
  types.Add<LevelMenu, SwipeMascot>("samples");
  // BellCondition and TallyGoal declare no Describe of their own, yet need their place here like
  // the others.
  types.Add<BellCondition, FanRow, GoalBar, QuestCard, SpeechBubble, TallyGoal, TrainingDay,
            TutorialHint>("samples");
}

}  // namespace Samples
