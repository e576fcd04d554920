/*
 * Checks how the controllers that give an agent its targets choose, remember and revisit them. Two
 * pick among target points in the scene, at random or in shuffled passes; the third gets its
 * target from a subclass and mixes in detours around the agent. Agents are initialized as soon as
 * they are made, so whether a point is added before or after the agent decides if it can be
 * picked.
 */
#include <set>

#include "framework/ai/kez_move_target_without_notice_ai_target_controller_base.h"
#include "framework/ai/kez_sequential_random_ai_target_controller.h"
#include "tests/support/application_test.h"

namespace Kezmo::AI {
namespace {

using namespace Runtime;
using testing::ElementsAre;

struct Stalker : KezMoveTargetWithoutNoticeAITargetControllerBase {
  // Tests change the answer through the field; null stands for having no target in sight.
  Ref<Transform> GetCurrentTarget() override { return prey; }

  Ref<Transform> prey;
};

class TargetControllerTest : public Testing::ApplicationTest {
 protected:
  template <class Controller>
  static Ref<Controller> AddAgent() {
    const Ref<Controller> controller = Make<Controller>("Agent");
    // The list of points is gathered here, not at the first GoToNext, which is why points added
    // later are left out at first.
    controller->Initialize(controller->GetTransform());
    return controller;
  }

  static Ref<Transform> AddPoint(std::string name, Vector3 position = {}) {
    const Ref<Transform> point = Make<KezAITargetPoint>(std::move(name))->GetTransform();
    point->SetPosition(position);
    return point;
  }

  // Sorted names make the random order irrelevant, while the multiset keeps duplicates, so a point
  // visited twice within one pass would show.
  static std::multiset<std::string> Pick(IKezAITargetController& controller, int count) {
    std::multiset<std::string> names;
    while (count-- > 0) names.insert(controller.GoToNext()->LogName());
    return names;
  }
};

TEST_F(TargetControllerTest, RandomPicksComeFromThePointsThatWereActiveAndStillExist) {
  for (const char* name : {"A", "B", "Asleep", "Doomed"}) AddPoint(name);
  World::FindObject("Asleep")->SetActive(false);
  const auto agent = AddAgent<KezRandomAITargetController>();
  AddPoint("Late");
  World::FindObject("Doomed")->Destroy();
  // Destruction takes effect with the step, so the picks below meet a point that was listed but is
  // gone.
  Step();

  // With two points left, 40 picks make it all but certain that both turn up.
  const auto picks = Pick(*agent, 40);
  EXPECT_THAT(std::set(picks.begin(), picks.end()), ElementsAre("A", "B"));
}

TEST_F(TargetControllerTest, EachPassVisitsEveryPointThatWasActiveAtItsStart) {
  for (const char* name : {"A", "B", "C"}) AddPoint(name);
  const auto agent = AddAgent<KezSequentialRandomAITargetController>();
  AddPoint("D");
  EXPECT_THAT(Pick(*agent, 3), ElementsAre("A", "B", "C"));
  World::FindObject("B")->SetActive(false);
  // D joined during the first pass and B was switched off after it; both changes count from the
  // second pass on.
  EXPECT_THAT(Pick(*agent, 3), ElementsAre("A", "C", "D"));
}

TEST_F(TargetControllerTest, WithNothingToPickOrToGoBackToNothingChanges) {
  const Ref<IKezAITargetController> agents[] = {AddAgent<KezRandomAITargetController>(),
                                                AddAgent<KezSequentialRandomAITargetController>(),
                                                AddAgent<Stalker>()};
  for (const auto& agent : agents) {
    agent->GoToPosition({1, 2, 3});
    EXPECT_FALSE(agent->GoToNext());
    EXPECT_FALSE(agent->GoToLast());
    EXPECT_EQ(agent->TargetPosition(), Vector3(1, 2, 3));
  }
}

TEST_F(TargetControllerTest, ArrivalIgnoresHeightAndGoingBackFollowsAMovedTarget) {
  const auto point = AddPoint("A", {1, 100, 0});
  const auto agent = AddAgent<KezRandomAITargetController>();
  agent->GoToNext();
  // The agent keeps the position it was given, so it is still 1 away on the ground, height 100
  // aside. That is within 1.5 but not within 1, as the limit itself doesn't count. GoToLast reads
  // the point's position again.
  point->SetPosition({0, 0, 9});
  EXPECT_TRUE(agent->IsReachedToTargetPosition(1.5f));
  EXPECT_FALSE(agent->IsReachedToTargetPosition(1));

  EXPECT_EQ(agent->GoToLast(), point);
  EXPECT_EQ(agent->TargetPosition(), Vector3(0, 0, 9));
}

TEST_F(TargetControllerTest, DetoursAlternateWithTheRealTargetUntilThatIsReached) {
  const auto agent = AddAgent<Stalker>();
  const Vector3 home{100, 3, 100};
  agent->GetTransform().SetPosition(home);
  agent->GoToNext();
  RunFor(5);
  EXPECT_FALSE(agent->Target());
  // Without a target even a reach of 1000 doesn't count as arrival.
  EXPECT_FALSE(agent->IsReachedToTargetPosition(1000));

  const auto prey = AddPoint("Prey", {1, 0, 1});
  agent->prey = prey;
  RunFor(1);
  for (int round = 0; round < 8; ++round) {
    EXPECT_EQ(agent->Target(), prey);
    EXPECT_EQ(agent->TargetPosition(), prey->Position());
    RunFor(2);
    const Vector3 offset = glm::abs(agent->TargetPosition() - home);
    // Clamping changes nothing if the detour lies 5 to 10 away from the agent on both ground axes
    // and at the agent's height.
    EXPECT_EQ(offset, glm::clamp(offset, Vector3(5, 0, 5), Vector3(10, 0, 10)));
    // Arrival is measured to the real target even during a detour. A detour is at most about 14
    // away, yet a reach of 50 fails, since the prey starts about 140 away; 150 is enough.
    EXPECT_EQ(agent->IsReachedToTargetPosition(round < 7 ? 50 : 150), round == 7);
    prey->MoveBy(kRight);
    // Losing sight of it keeps the earlier target.
    if (round == 3) agent->prey = nullptr;
    RunFor(2);
  }
  // Another detour would be due by now, but the arrival in the last round has ended them.
  RunFor(2);
  EXPECT_EQ(agent->TargetPosition(), prey->Position());
}

TEST_F(TargetControllerTest, ASecondStartAddsASecondRoundOfDetours) {
  const auto agent = AddAgent<Stalker>();
  agent->prey = AddPoint("Prey", {50, 0, 50});
  for (int start = 0; start < 2; ++start) {
    agent->GoToNext();
    RunFor(1);
  }
  RunFor(4.5f);
  // Two rounds started a second apart each set their own detours, so readings one second apart
  // differ although neither is the prey's position.
  const Vector3 firstDetour = agent->TargetPosition();
  RunFor(1);
  EXPECT_NE(firstDetour, agent->prey->Position());
  EXPECT_NE(agent->TargetPosition(), firstDetour);
  EXPECT_NE(agent->TargetPosition(), agent->prey->Position());
}

}  // namespace
}  // namespace Kezmo::AI
