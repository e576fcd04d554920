/*
 * Plays tweens on a target object and checks the values along the way, the exact values at the end
 * and the frames in which their Then calls come. Owner and target are separate objects, so a test
 * can take away either. Rise is linear, which makes expected heights plain fractions of the way,
 * and a tween of 0.1 seconds takes five frames.
 */
#include "tests/runtime/flow/flow_test.h"
#include "tests/support/vector_matchers.h"

namespace Runtime {
namespace {

using namespace ::testing;
using Testing::IsAt;

class TweensTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    target = World::CreateObject("Target")->GetTransform();
  }

  TransformTweens Animate() { return Tweens::Animate(owner, target); }
  Tween Rise(float to, float seconds) {
    return Animate().MoveY(to, seconds).WithEase(Ease::Linear);
  }
  float Height() const { return target->Position().y; }

  Ref<Transform> target;
};

TEST(EaseTest, CurvesHaveTheirKnownValues) {
  using enum Ease;
  // Worked by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc at 0.6 is 1 - sqrt(1 -
  // 0.36) = 0.2. The bounce is taken at several points because its curve is made of pieces.
  for (auto [ease, progress, expected] : {std::tuple{Linear, 0.3f, 0.3f},
                                          {InSine, 0.5f, 0.29289f},
                                          {OutQuad, 0.5f, 0.75f},
                                          {InOutCubic, 0.75f, 0.9375f},
                                          {InCirc, 0.6f, 0.2f},
                                          {OutBack, 0.5f, 1.0877f},
                                          {OutBounce, 0.5f, 0.76563f},
                                          {OutBounce, 0.95f, 0.98453f},
                                          {InOutBounce, 0.25f, 0.11719f}}) {
    EXPECT_NEAR(Eased(ease, progress), expected, 1e-4) << EnumToText(ease);
  }
}

TEST_F(TweensTest, RunsOutQuadFromTheValueAtItsFirstStepToExactlyItsEnd) {
  const Tween tween = Animate().MoveY(10.1f, 1).Then(Noting("first")).Then(Noting("second"));
  // Moved after the tween was made but before its first step, so it must start from 2.1. Halfway,
  // OutQuad has done 0.75 of the 8 units: 2.1 + 6 = 8.1. X and z stay as set here.
  target->SetPosition({1, 2.1f, 3});
  RunFor(0.5f);
  EXPECT_THAT(target->Position(), IsAt(1, 8.1, 3));
  RunFor(1);
  EXPECT_EQ(Height(), 10.1f);
  EXPECT_EQ(diary, "first@50 second@50");
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweensTest, LoopsStartOverOrTurnBack) {
  // After 1.2 seconds the second loop is 0.2 in: starting over gives 2, turning back gives 10 - 2
  // = 8. An even number of turns ends where it began.
  for (auto [looping, midway, end] :
       {std::tuple{Looping::FromStart, 2.0f, 10.0f}, {Looping::BackAndForth, 8.0f, 0.0f}}) {
    target->SetPosition({});
    Rise(10, 1).WithLoops(2, looping);
    RunFor(1.2f);
    EXPECT_NEAR(Height(), midway, 1e-3);
    RunFor(1);
    EXPECT_EQ(Height(), end);
  }
}

TEST_F(TweensTest, SequencePlaysEachPartFromWhereTheLastEnded) {
  Tween::Sequence(owner)
      .Append(Rise(10, 0.1f).Then(Noting("up")))
      .Append(Rise(5, 0.1f).Then(Noting("down")))
      .Then(Noting("all"));
  // Five frames reach 10, and two of the next five go towards 5: 10 - 5 * 0.4 = 8. Had the second
  // part started from 0, it would be at 2.
  Step(7);
  EXPECT_NEAR(Height(), 8, 1e-3);
  RunFor(1);
  EXPECT_EQ(diary, "up@5 down@10 all@10");
}

TEST_F(TweensTest, LoopingSequenceFinishesEveryLap) {
  // A lap lasts 0.05 seconds, two and a half frames, and what is left of a frame goes into the
  // next part. Frame 3 therefore ends the first lap at 0.05 and also the second rise at 0.055.
  Tween::Sequence(owner)
      .Append(Rise(10, 0.005f).Then(Noting("up")))
      .Append(Rise(0, 0.045f).Then(Noting("down")))
      .WithLoops(3);
  RunFor(1);
  EXPECT_EQ(diary, "up@1 down@3 up@3 down@5 up@6 down@8");
  EXPECT_EQ(Height(), 0);
}

TEST_F(TweensTest, StopLeavesItWhereItIsAndCompleteJumpsToTheEnd) {
  Rise(10, 1).Then(Noting("stopped"));
  RunFor(0.5f);
  Tween::StopAllOf(target);
  RunFor(0.5f);
  EXPECT_NEAR(Height(), 5, 1e-3);

  // Made in frame 50, and completed there without a step in between, so its Then is called in that
  // same frame. The endless tween has no end to reach, and its Then stays silent.
  Rise(20, 1).Then(Noting("completed"));
  Animate().Scale(2, 1).WithLoops(Tween::kForever).Then(Noting("endless"));
  Tween::CompleteAllOf(target);
  RunFor(2);
  EXPECT_EQ(Height(), 20);
  EXPECT_EQ(diary, "completed@50");
}

TEST_F(TweensTest, RestartWakesAPausedTweenAndRenewsAFinishingOne) {
  const Tween tween = Rise(10, 0.1f).Then(Noting("end"));
  // The tween restarts itself from its own end call, just as it is finishing. Paused for ten
  // frames, it then ends in frames 15 and 20, and frame 21 is a fifth of the way up again.
  tween.Then([tween] { tween.Restart(); }).Pause();
  Step(10);
  tween.Restart();
  Step(11);
  EXPECT_EQ(diary, "end@15 end@20");
  EXPECT_NEAR(Height(), 2, 1e-3);
}

TEST_F(TweensTest, OnlyARealTimeTweenRunsWhileTimeStandsStill) {
  Time::SetScale(0);
  Rise(1, 0.1f).Then(Noting("game"));
  Animate().Scale(2, 0.1f).InRealTime().Then(Noting("real"));
  RunFor(1);
  EXPECT_EQ(diary, "real@5");
}

TEST_F(TweensTest, EndsSilentlyWithItsOwnerOrItsTarget) {
  // The first tween loses its owner; the second belongs to the target and loses the object that it
  // animates.
  Rise(1, 0.1f).Then(Noting("owner"));
  Tweens::Animate(target, owner->GetTransform()).Scale(2, 0.1f).Then(Noting("target"));
  owner->Destroy();
  RunFor(1);
  EXPECT_EQ(diary, "");
}

TEST_F(TweensTest, ExceptionIsLoggedOnceAndTheRestGoesOn) {
  // Takes whatever arguments come, so it serves both as a setter and as a Then call.
  const auto fail = [](auto&&...) { throw Error("ouch"); };
  // Lasts 50 frames but logs one error, so the first throw ends it. The second error comes from
  // Then, whose next call is still made.
  Animate().Value(&Transform::Position, fail, kUp, 1);
  Rise(1, 0.1f).Then(fail).Then(Noting("next"));
  RunFor(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Owner: ouch", "Owner: ouch"));
  EXPECT_EQ(diary, "next@5");
}

TEST_F(TweensTest, JumpArcsPunchSwingsAndRotationTakesTheShortWay) {
  // A quarter of the way gives x = 1, which is the middle of the first of two jumps and so its
  // full height of 3.
  Animate().LocalJump({4, 0, 0}, 3, 2, 2).WithEase(Ease::Linear);
  Animate().PunchScale(Vector3(0.5f), 2, 1, 1).WithEase(Ease::Linear);
  // 320 is 40 degrees backwards, so a quarter of the turn is -10, read as 350.
  Animate().Rotate({0, 320, 0}, 2).WithEase(Ease::Linear);
  RunFor(0.5f);
  EXPECT_THAT(target->Position(), IsAt(1, 3, 0));
  EXPECT_THAT(target->LocalScale(), IsAt(1.5, 1.5, 1.5));
  EXPECT_THAT(target->EulerAngles(), IsAt(0, 350, 0));
  RunFor(1);
  EXPECT_LT(target->LocalScale().x, 1);
  RunFor(0.5f);
  EXPECT_EQ(target->Position(), Vector3(4, 0, 0));
  EXPECT_EQ(target->LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace Runtime
