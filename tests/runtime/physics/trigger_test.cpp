/*
 * Checks when trigger contacts are reported, to whom and in what order. Probes added with Watch
 * append each contact to one shared list, Step lets the physics run, and the test then compares
 * the whole list, so a missing, repeated or misplaced contact fails. Handlers may also switch off
 * or destroy objects in the middle of a step.
 */
#include "tests/runtime/physics/physics_test.h"

namespace Runtime {
namespace {

using testing::ElementsAre;

class TriggerTest : public PhysicsTest {
 protected:
  /// Notes each contact of that object as "own<other", then runs `reaction`.
  void Watch(
      const std::string& name, std::function<void()> reaction = [] {}) {
    // Captures name and reaction by copy, because the probe calls the handler long after Watch has
    // returned.
    World::FindObject(name)->Add<HookProbe>()->onContact = [=, this](Collider& other) {
      contacts.push_back(name + "<" + other.LogName());
      reaction();
    };
  }

  std::vector<std::string> contacts;
};

// At 400 units a second the runner covers 4 units in a hundredth of a second, while the gate is
// 0.05 deep, so checking end positions alone could miss it. "Beside" begins at x = 0.7 and the
// hull grows to a half width of about 0.57, so they never touch.
TEST_F(TriggerTest, AnEntryIsReportedOnceToBothSidesAtAnySpeedAndWhileTheColliderGrows) {
  for (const float speed : {2.0f, 10.0f, 400.0f}) {
    Launch();
    contacts.clear();
    AddRunner(kForward * speed);
    AddBox("Gate", {0, 0, 3}, true)->SetSize({1, 1, 0.05f});
    AddBox("Beside", {1.2f, 0, 3}, true);
    for (const char* name : {"Runner", "Hull", "Gate", "Beside"}) Watch(name);

    for (int step = 0; step < 150; ++step) {
      On<Transform>("Hull")->SetLocalScale(Vector3(1 + step / 1000.0f));
      Step();
    }
    EXPECT_THAT(contacts, ElementsAre("Gate<Hull", "Hull<Gate", "Runner<Gate")) << speed;
    EXPECT_EQ(On<Body>("Runner")->Velocity(), kForward * speed);
  }
}

// Both sides hear of the first contact although its handler switches the hull off, but "Second"
// hears nothing.
TEST_F(TriggerTest, SwitchingOffInAHandlerCompletesThatContactAndDropsTheLaterOnes) {
  AddRunner();
  AddBox("First", {}, true);
  AddBox("Second", {}, true);
  Watch("First", [] { On<Collider>("Hull")->SetEnabled(false); });
  Watch("Second");
  Watch("Hull");
  Step(3);
  EXPECT_THAT(contacts, ElementsAre("First<Hull", "Hull<First"));
}

TEST_F(TriggerTest, ComingBackInAnyWayIsANewEntry) {
  const auto runner = AddRunner();
  const auto gate = AddBox("Gate", {}, true);
  Watch("Gate");
  const std::function<void(bool)> ways[] = {
      [&](bool isIn) { On<Collider>("Hull")->SetEnabled(isIn); },
      [&](bool isIn) { gate->GetObject().SetActive(isIn); },
      [&](bool isIn) { gate->GetTransform().SetPosition(isIn ? Vector3() : Vector3(5)); },
      [&](bool isIn) { runner->GetTransform().SetPosition(isIn ? Vector3() : Vector3(5)); },
      [&](bool isIn) { runner->SetEnabled(isIn); },
  };
  // Uses up the first entry, so each round below counts only its own.
  Step();
  for (const auto& setInside : ways) {
    contacts.clear();
    setInside(false);
    // Lets the physics notice the absence before the return; the three steps after it show that
    // staying inside adds nothing.
    Step();
    setInside(true);
    Step(3);
    EXPECT_EQ(contacts.size(), 1u) << &setInside - ways;
  }

  contacts.clear();
  // Even with no step between, switching off and on counts as leaving and entering.
  gate->SetEnabled(false);
  gate->SetEnabled(true);
  Step();
  EXPECT_EQ(contacts.size(), 1u);
}

TEST_F(TriggerTest, ContactsOfOneStepComeInTheOrderOfMakingEvenAsHandlersDestroyThings) {
  for (const char* name : {"A", "B", "C", "D"}) {
    const auto coin = AddBox(name, {'C' - name[0], 0, 0}, true);
    Watch(name, [coin] { coin->GetObject().Destroy(); });
  }
  // Switching A off and on must not move it behind the others in the order.
  On<Collider>("A")->SetEnabled(false);
  On<Collider>("A")->SetEnabled(true);
  AddRunner();
  On<BoxCollider>("Hull")->SetSize(Vector3(10));
  Step(2, 0.1f);
  EXPECT_THAT(contacts, ElementsAre("A<Hull", "B<Hull", "C<Hull", "D<Hull"));
}

// Zone and Wall overlap but have no body, and the runner's own trigger and hull belong to one
// body, so the first step reports nothing. At x = 1.1 the runner starts at 0.6: clear of Zone,
// which ends at 0.5, but inside Wall, which ends at 0.7.
TEST_F(TriggerTest, AContactNeedsATriggerAndABodyThatIsNotBothSides) {
  AddBox("Zone", {}, true);
  AddBox("Wall", {0.2f, 0, 0});
  const auto runner = AddRunner();
  runner->SetKinematic(true);
  runner->GetObject().Add<BoxCollider>()->isTrigger = true;
  runner->GetTransform().SetPosition({1.1f, 0, 9});
  for (const char* name : {"Zone", "Wall", "Runner"}) Watch(name);
  Step();
  EXPECT_THAT(contacts, ElementsAre());

  runner->MoveTo({1.1f, 0, 0});
  Step();
  EXPECT_THAT(contacts, ElementsAre("Runner<Wall", "Wall<Runner"));
}

}  // namespace
}  // namespace Runtime
