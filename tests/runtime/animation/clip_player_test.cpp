/*
 * Plays clips on a toy with one arm and compares the arm's pose, or a field of its Badge, with
 * values worked out by hand. The helpers write a clip as JSON content and load it, Play returns a
 * handle to the running state, and RunFor or Step moves it on. Many clips move the arm only along
 * x, where it rests at 0, so X shows directly how far a clip has come or how much weight it has.
 * The last test drives the same kind of clips through an Animator's states and transitions.
 */
#include "runtime/animation/clip_player.h"

#include "runtime/animation/animator.h"
#include "runtime/animation/types.h"
#include "runtime/base/errors.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::IsAt;

// A target for tracks that aim at component fields. The number and the colour can be animated, but
// count is an integer and serves as a field that a track must refuse.
struct Badge : Component {
  static void Describe(TypeBuilder<Badge>& type) {
    type.Field("glow", &Badge::glow);
    type.Field("color", &Badge::color);
    type.Field("count", &Badge::count);
  }

  float glow = 0;
  Color color;
  int count = 0;
};

/// A toy whose arm rests at (0, 1, 0), turned by 30 degrees.
class ClipPlayerTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterAnimationTypes(types);
    types.Add<Badge>("tests");
  }

  void SetUp() override {
    Play(R"([{"name": "Toy", "components": {"ClipPlayer": {}}, "children": [
      {"name": "Arm", "position": [0, 1, 0], "rotation": [0, 30, 0], "components": {"Badge": {}}}
    ]}])");
    player = On<ClipPlayer>("Toy");
    arm = On<Transform>("Arm");
  }

  // Each clip gets a name of its own, so several can exist side by side in one test.
  Ref<Clip> LoadClip(const std::string& fields) {
    const std::string name = "Clip" + std::to_string(++clipCount);
    WriteContent(name, R"({"type": "Clip", )" + fields + "}");
    return Assets::Load<Clip>(name);
  }

  Ref<Clip> ArmClip(const std::string& tracks, const std::string& fields = R"("loops": false)") {
    return LoadClip(fields + R"(, "tracks": {"Arm": {)" + tracks + "}}");
  }

  // The track is one fixed value without keys. With the arm resting at x 0, an X of 5 from
  // ArmAt(10) means half weight.
  Ref<Clip> ArmAt(int x) {
    return ArmClip(fmt::format(R"("move": [{}, 0, 0])", x), R"("loops": true, "length": 1)");
  }

  // Linear over one second, so X is ten times the clip time in seconds.
  Ref<Clip> Slide() { return ArmClip(R"("move": [[0, [0, 0, 0]], [1, [10, 0, 0], "Linear"]])"); }
  float X() const { return arm->LocalPosition().x; }

  Ref<ClipPlayer> player;
  Ref<Transform> arm;
  int clipCount = 0;
};

// Halfway, InQuad gives 0.25 of 4, so x is 1, and the rest position adds y 1. The turn is at 60
// degrees, and with the 30 of the rest pose the arm faces along x. Scale isn't counted from rest:
// halfway from 1 to 3 is 2.
TEST_F(ClipPlayerTest, AnimatesTransformsAndFieldsAndCountsMoveAndTurnFromRest) {
  player->Play(ArmClip(R"(
    "move": [[0, [0, 0, 0]], [1, [4, 0, 0], "InQuad"]], "turn": [[0, [0, 0, 0]], [1, [0, 120, 0]]],
    "scale": [[0, 1], [1, [3, 1, 1]]], "Badge.glow": 7, "Badge.color": [[0, "#FF0000"], [1, [0, 0, 1]]]
  )"));
  RunFor(0.5f);
  EXPECT_THAT(arm->LocalPosition(), IsAt(1, 1, 0));
  EXPECT_THAT(arm->Forward(), IsAt(1, 0, 0));
  EXPECT_THAT(arm->LocalScale(), IsAt(2, 1, 1));
  EXPECT_EQ(On<Badge>("Arm")->glow, 7);
  EXPECT_LT(glm::distance(On<Badge>("Arm")->color.ToVector(), Vector4(0.5f, 0, 0.5f, 1)), 1e-4f);
}

TEST_F(ClipPlayerTest, LoopsKeepWithinTheirKeysAndHaveNoJerkEvenAtTheJoin) {
  // The first key lies on a slope, so the join is passed at speed.
  player->Play(ArmClip(R"("move": [[0, [0, 0, 0]], [0.2, [1, 0, 0]], [0.7, [-1, 0, 0]]])",
                       R"("loops": true, "length": 1)"));
  std::vector<float> xs;
  // 1000 frames of 0.002 seconds make two loops, with the join in the middle, at frame 500.
  for (int frame = 0; frame < 1000; ++frame) {
    Step(1, 0.002f);
    xs.push_back(X());
  }
  for (std::size_t frame = 2; frame < xs.size(); ++frame) {
    ASSERT_LE(std::abs(xs[frame]), 1.0001f) << frame;
    // This second difference is the change of speed from frame to frame, so a kink in the curve
    // would show as a spike.
    ASSERT_LT(std::abs(xs[frame] - 2 * xs[frame - 1] + xs[frame - 2]), 0.001f) << frame;
  }
  // Shows that the join really is passed at speed. A curve that stopped there would also be
  // smooth.
  EXPECT_GT(xs[500] - xs[499], 0.005f);
  EXPECT_NEAR(xs[599], 1, 1e-3);
}

// As orientations, 0 and 360 degrees are the same, so the keys must be blended as angles or
// nothing would turn. After 1.1 seconds the second loop is a tenth through, which is 36 degrees.
TEST_F(ClipPlayerTest, AWholeTurnLoopsAtAnEvenPace) {
  player->Play(ArmClip(R"("rotation": [[0, [0, 0, 0]], [1, [0, 360, 0]]])", R"("loops": true)"));
  RunFor(1.1f);
  EXPECT_NEAR(arm->LocalEulerAngles().y, 36, 0.01);
}

TEST_F(ClipPlayerTest, FadesAtAFixedSpeedSoAPartlyFadedClipIsBackSooner) {
  const Ref<Clip> first = ArmAt(10);
  const PlaybackHandle state = player->Play(first, 1);
  Step();
  // With nothing to fade from, the first clip has its full weight at once despite the fade of one
  // second.
  EXPECT_EQ(X(), 10);

  const PlaybackHandle other = player->Play(ArmAt(20), 1);
  RunFor(0.3f);
  // At 0.3 of the fade, 10 * 0.7 + 20 * 0.3 is 13. The first clip has lost only 0.3 of its weight,
  // so at the same speed it is back after 0.3 seconds, and playing it again returns the same
  // state.
  EXPECT_NEAR(X(), 13, 1e-3);
  EXPECT_EQ(player->Play(first, 1), state);
  RunFor(0.3f);
  EXPECT_EQ(state.Weight(), 1);
  EXPECT_FALSE(other.IsPlaying());
  EXPECT_EQ(X(), 10);
}

// The second clip has no move track, so x must fade from 10 to the rest value 0, passing 5
// halfway. This holds whether the first clip still plays or was stopped and only its pose is left.
// After the fade nothing may write the position, so the 3 set by hand stays.
TEST_F(ClipPlayerTest, WhatTheNextClipLeavesOutFadesToRestAndIsThenLeftAlone) {
  for (const bool stopsFirst : {false, true}) {
    const PlaybackHandle old = player->Play(ArmAt(10));
    Step();
    if (stopsFirst) player->StopAll();
    Step();
    EXPECT_EQ(old.IsPlaying(), !stopsFirst);

    player->Play(ArmClip(R"("scale": [[0, 1], [0.5, 2]])", R"("loops": true, "length": 1)"), 0.2f);
    RunFor(0.1f);
    EXPECT_NEAR(X(), 5, 1e-3) << stopsFirst;
    RunFor(0.1f);
    EXPECT_THAT(arm->LocalPosition(), IsAt(0, 1, 0));
    arm->SetLocalPosition({3, 1, 0});
    Step();
    EXPECT_EQ(X(), 3);
  }
}

// From 350 to 10 degrees the short way leads through 0, so halfway the arm faces along z.
// Averaging the numbers would give 180 and turn it backwards.
TEST_F(ClipPlayerTest, RotationsBlendTheShortWay) {
  player->Play(ArmClip(R"("rotation": [0, 350, 0])"));
  Step();
  player->Play(ArmClip(R"("rotation": [0, 10, 0])"), 0.2f);
  RunFor(0.1f);
  EXPECT_THAT(arm->Forward(), IsAt(0, 0, 1));
}

TEST_F(ClipPlayerTest, AOneShotFollowsItsSpeedHoldsWhileDisabledAndStartsOverWhenPlayedAgain) {
  const Ref<Clip> slide = Slide();
  const PlaybackHandle state = player->Play(slide);
  state.SetSpeed(3);
  RunFor(0.1f);
  player->SetEnabled(false);
  RunFor(1);
  // Three times the speed for 0.1 seconds gives 3, and the disabled second adds nothing.
  EXPECT_NEAR(X(), 3, 1e-3);

  player->SetEnabled(true);
  RunFor(1);
  EXPECT_EQ(X(), 10);
  arm->SetLocalPosition({});
  Step();
  EXPECT_EQ(X(), 0) << "an ended clip lets go";

  // Playing again starts at time 0 and at normal speed, so 0.1 seconds give 1 and not 3.
  player->Play(slide);
  RunFor(0.1f);
  EXPECT_NEAR(X(), 1, 1e-3);
  player->GetObject().Destroy();
  Step();
  // The handle outlives its player, and using it then must do no harm.
  state.SetSpeed(1);
  EXPECT_FALSE(state.IsPlaying());
}

TEST_F(ClipPlayerTest, AMixerBlendsTheClipsAroundItsParameter) {
  const Ref<LinearMixer> mixer = Assets::Create<LinearMixer>();
  mixer->clips = {{ArmAt(10), 0}, {ArmAt(20), 1}, {ArmAt(60), 3}};
  const PlaybackHandle state = player->Play(mixer);
  // The clips sit at 0, 1 and 3, so 2 is halfway between the last two and gives (20 + 60) / 2.
  // Values outside that range hold the nearest end clip.
  for (const auto& [parameter, x] : {std::pair{-1.f, 10}, {0.5f, 15}, {1, 20}, {2, 40}, {9, 60}}) {
    state.SetParameter(parameter);
    Step();
    EXPECT_NEAR(X(), x, 1e-3) << parameter;
  }
}

// Two players run the clip for three frames, yet each of the four faults may be logged only once.
// They are a missing child, a missing component, a field of the wrong type and a wrong count of
// numbers.
TEST_F(ClipPlayerTest, ATrackThatFindsNothingIsLoggedOnceAndTheOthersPlay) {
  const Ref<Clip> clip = LoadClip(R"("tracks": {"Leg": {"scale": 2}, "Arm": {
    "Medal.glow": 1, "Badge.count": 1, "Badge.glow": [1, 2], "move": [5, 0, 0]}})");
  player->Play(clip);
  World::Spawn(player)->Play(clip);
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Leg\""), HasSubstr("Medal.glow"),
                                        HasSubstr("Badge.count"), HasSubstr("2 numbers, not 1")));
  EXPECT_EQ(X(), 5);
}

TEST_F(ClipPlayerTest, RefusesFaultyClips) {
  // In order: an unknown track, one number for a rotation, two keys at the same time, a key
  // without a value, an unknown easing, a key beyond the length of 2, and no keys.
  for (const char* tracks :
       {R"("spin": 1)", R"("rotation": 1)", R"("scale": [[1, 1], [1, 2]])", R"("scale": [[0]])",
        R"("scale": [[0, 1, "Wobbly"]])", R"("scale": [[3, 1]])", R"("scale": [])"}) {
    EXPECT_THROW(ArmClip(tracks, R"("length": 2)"), JsonError) << tracks;
  }
}

TEST_F(ClipPlayerTest, AnAnimatorFollowsFloatsTriggersAndTheEndsOfClips) {
  Play(R"([{"name": "Toy", "components": {"Animator": {"rules": {
    "floats": ["Speed"], "triggers": ["Jump"],
    "states": {
      "Idle": {"clip": {"loops": true, "length": 1}},
      "Run": {"speed": "Speed", "clip": {"tracks": {".": {"move": [[0, 0], [10, [10, 0, 0], "Linear"]]}}}},
      "Jump": {"clip": {"length": 0.2}}
    },
    "transitions": [
      {"to": "Jump", "when": "Jump"},
      {"from": "Jump", "to": "Idle"},
      {"from": "Idle", "to": "Run", "when": "Speed", "above": 0.1, "fade": 0},
      {"from": "Run", "to": "Idle", "when": "Speed", "below": 0.1}
    ]}}}}])");
  const Ref<Animator> animator = On<Animator>("Toy");
  EXPECT_EQ(animator->StateName(), "Idle");

  // Run takes its playback speed from the same float that starts it, so a Speed of 2 covers 2
  // units in one second.
  animator->SetFloat(Animator::IdOf("Speed"), 2);
  RunFor(1);
  EXPECT_NEAR(animator->GetTransform().Position().x, 2, 1e-3);

  // Two transitions apply now, from Run to Idle and from any state to Jump. The one to Jump is
  // listed first and wins.
  animator->SetFloat(Animator::IdOf("Speed"), 0);
  animator->RaiseTrigger(Animator::IdOf("Jump"));
  RunFor(0.18f);
  EXPECT_EQ(animator->StateName(), "Jump");
  EXPECT_FALSE(animator->IsTriggerRaised(Animator::IdOf("Jump")));
  // Now 0.28 seconds into a clip of 0.2. The transition from Jump has no condition, so it waits
  // for the clip's end.
  RunFor(0.1f);
  EXPECT_EQ(animator->StateName(), "Idle");

  // A transition to an unknown state is refused on loading, not when it would first be taken.
  WriteContent("Lost", R"({"type": "AnimatorRules", "transitions": [{"to": "Nowhere"}]})");
  EXPECT_THROW(Assets::Load<AnimatorRules>("Lost"), JsonError);
}

}  // namespace
}  // namespace Runtime
