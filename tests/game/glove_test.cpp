/*
 * Follows gloves from the track to the runner: shots raise a pick-up, a touch puts it into a slot,
 * and a gate adds the carried ones to the runner's glove or takes them away. SetUp stages the
 * whole track, so each test is just an order of touches and shots followed by sums, which start
 * from 4. Texts change at once, while looks and positions need time to pass.
 */
#include "game/gloves/box_glove_level.h"
#include "game/gloves/collactable_object.h"
#include "game/gloves/stack_handler.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/physics/collider.h"
#include "runtime/storage/preferences.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// Pick-ups A to D of the levels 2, 5, 1 and 1, and one gate of each kind that acts on them. The
/// runner's glove starts at the bought level 4.
class GloveTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // What Stage gives for an object overrides this template, so A and B get their own levels
    // while C and D keep the 1 from here.
    WriteContent("PickUp", R"({"template": "@Thing",
      "components": {
        "CollactableAnimation": {"AnimationComponent": ".", "FadeDuration": 0, "ClipFull": {"Idle": "@clips/1", "Jump": "@clips/2"}},
        "CollactableTextAnimation": {"Text2": "Text", "Image": "Pose", "Scale": 2, "Time": 0.1},
        "CollactableObject": {"Level": 1, "levelText": ".", "text": "Text", "collactableTextAnimation": "."},
        "ClipPlayer": {}, "WorldText": {}, "GloveColorHandler": {"difficulty": "@Looks"}},
      "children": [{"name": "Text"}]})");
    // Stored before Stage plays its first frame, so that the runner starts with it; the tests then
    // read "4lvl".
    Preferences::SetInt("GloveTrack", 1);
    Stage(
        R"({"template": "@PickUp", "name": "A", "position": [0, 0, 10], "components": {"CollactableObject": {"Level": 2}}},
             {"template": "@PickUp", "name": "B", "position": [0, 0, 20], "components": {"CollactableObject": {"Level": 5}}},
             {"template": "@PickUp", "name": "C", "position": [0, 0, 30]},
             {"template": "@PickUp", "name": "D", "position": [0, 0, 40]},
             {"template": "@Thing", "name": "Merge", "position": [0, 0, 50], "components": {"MergeGate": {"GateType": {}}, "TriggerPoint": {"gate": "."}}},
             {"template": "@Thing", "name": "Subtract", "position": [0, 0, 60], "components": {"SubtractGate": {"GateType": {}}, "TriggerPoint": {"gate": "."}}},
             {"template": "@Thing", "name": "Final", "position": [0, 0, 70], "components": {"FinalPoint": {"GateType": {}}, "TriggerPoint": {"gate": "."}}})");
    RunFor(0.2f);
  }

  static std::string Look() { return On<MeshRenderer>("Model")->GetMaterial()->Name(); }
};

TEST_F(GloveTest, CarriedGlovesAddUpAtAMergeAndAFullStackLeavesTheNextAlone) {
  EXPECT_EQ(TextOf("Model"), "4lvl");
  EXPECT_EQ(Look(), "Glove_mat2") << "the look of the bought level, from the start";
  // The stack has three slots, filled from Slot0 up. A, B and C take them, so D stays on the track
  // with its component intact.
  for (const char* name : {"A", "B", "C", "D"}) Touch(name);
  EXPECT_EQ(TransformOf("B").Parent(), TransformOf("Slot1"));
  EXPECT_FALSE(TransformOf("D").Parent());
  EXPECT_TRUE(On<CollactableObject>("D"));

  // 4 + 2 + 5 + 1 = 12, without D. The number and the free slots are there at once, though the
  // gloves are still on their way.
  Touch("Merge");
  EXPECT_EQ(TextOf("Model"), "12lvl");
  EXPECT_EQ(Look(), "Glove_mat2") << "until the gloves have arrived";
  EXPECT_THAT(StackHandler::Instance()->slotsAvaiable, ElementsAre(true, true, true));
  RunFor(0.4f);
  EXPECT_EQ(Look(), "Glove_mat3") << "beyond the table, the last range";
  EXPECT_FALSE(World::FindObject("A"));
  // One for the whole merge, not one for each of the three gloves.
  EXPECT_EQ(CountOf("Spark"), 1);

  // D fits now that the slots are free, and the final point adds it as a merge would: 12 + 1 = 13.
  Touch("D");
  Touch("Final");
  EXPECT_EQ(TextOf("Model"), "13lvl");
  EXPECT_THAT(TakeEvents(), Contains("state Final"));
}

TEST_F(GloveTest, SubtractGateCostsTheLevelOnlyWhenGlovesAreCarried) {
  Touch("Subtract");
  EXPECT_EQ(TextOf("Model"), "4lvl");

  // The gate takes the glove from 4 to 1 and the stack with it: the merge that follows finds
  // nothing to add, or the text would go up by 2 + 5.
  for (const char* name : {"A", "B", "Subtract"}) Touch(name);
  EXPECT_EQ(TextOf("Model"), "1lvl");
  EXPECT_EQ(Look(), "Glove_mat1");
  Touch("Merge");
  EXPECT_EQ(TextOf("Model"), "1lvl");
}

TEST_F(GloveTest, ShotsRaiseAPickUpUntilItIsCarried) {
  // 1 + 2 + 2 = 5. The third shot, after the touch, must not count, or the merge would end at 11
  // instead of 4 + 5 = 9.
  Shoot("C", 2);
  Shoot("C", 2);
  EXPECT_EQ(TextOf("C"), "5lvl");
  RunFor(0.3f);
  EXPECT_EQ(PoseOf("C"), 1);

  Touch("C");
  Shoot("C", 2);
  const Transform& label = *TransformOf("C").FindByPath("Text");
  EXPECT_FALSE(label.GetObject().IsActive());
  EXPECT_FALSE(On<Collider>("C")->IsEnabled()) << "or it would catch the runner's shots";
  RunFor(0.5f);
  EXPECT_EQ(PoseOf("C"), 2);
  EXPECT_EQ(TransformOf("C").LocalPosition(), Vector3(0));
  EXPECT_TRUE(label.GetObject().IsActive());
  EXPECT_EQ(label.LocalScale(), Vector3(-0.7f, 0.7f, 0.7f));

  Touch("Merge");
  EXPECT_EQ(TextOf("Model"), "9lvl");
}

TEST_F(GloveTest, TwoQuickMergesStrandNoGlove) {
  // No time passes between the touches beyond their own steps, so B enters the freed Slot0 while A
  // may still be leaving it. Both must get out, and both must count: 4 + 2 + 5 = 11.
  for (const char* name : {"A", "Merge", "B", "Merge"}) Touch(name);
  RunFor(0.5f);
  EXPECT_EQ(TransformOf("Slot0").ChildCount(), 0);
  EXPECT_EQ(TextOf("Model"), "11lvl");
}

}  // namespace

}  // namespace Kezmo::Ostrane
