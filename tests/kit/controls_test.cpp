/*
 * Drives characters, steered objects and a following camera through simulated touches and checks
 * where they end up. The Play helpers build a scene with an object called Hero next to a joystick,
 * and PushJoystick puts finger 0 down and steps once so that the push is read. Tests that call
 * Steer do so after that step, as they need the joystick's state to be current. Expected positions
 * come from a single step or call, which is why they are small, exact numbers.
 */
#include "kit/character/khc_character_controller.h"
#include "kit/character/khc_smooth_camera_follow.h"
#include "kit/input/khc_joystick_steer_controller.h"
#include "runtime/input/input_queue.h"
#include "tests/kit/kit_test.h"

namespace Kezmo::HyperCasual {
namespace {

using namespace Runtime;
using Character::Animation::IKhcCharacterAnimationController;
using InputSystem::Joystick::KhcJoystickSteerController;

class ControlsTest : public KitTest {
 protected:
  // Taken as the joystick's centre: a press exactly here is a push of zero.
  static constexpr Vector2 kMiddle{270, 480};

  /// Plays an object "Hero" with those keys, beside a joystick that fills the screen.
  void PlayHero(std::string_view keys) {
    // Doubled braces come out of fmt as single ones; the bare {} is where the keys of Hero go in.
    Play(fmt::format(R"([{{"name": "Hero", {}}}, {{"components": {{"Canvas": {{}}}},
      "children": [{{"components": {{"Joystick": {{"reach": 100}}}}}}]}}])",
                     keys));
  }

  void PlayCharacter(std::string_view steerMode) {
    PlayHero(fmt::format(R"("components": {{"KhcCharacterController": {{}},
      "KhcCharacterInputController": {{}},
      "KhcContinuousCharacterMovementController": {{"settings": {{"steerMode": "{}"}}}}}},
      "children": [{{"name": "Model", "components": {{"Animator": {{}},
        "KhcCharacterAnimationController": {{"parameterSettings": {{}}}}}}}}])",
                         steerMode));
    // Starts at the origin, so that the position after one step is the distance moved.
    Hero().SetPosition({});
  }

  void PushJoystick(Vector2 push) {
    // The joystick's reach is 100, so a push of 0.5 puts the finger 50 from the middle.
    InputQueue::Press(0, kMiddle + push * 100.0f);
    Step();
  }

  static Transform& Hero() { return TransformOf("Hero"); }
  static float MoveSpeed() { return On<Animator>("Model")->GetFloat(Animator::IdOf("MoveSpeed")); }
};

// Horizontal ignores the vertical part of the push and runs the full 0.14. AllDirections scales
// the run by it, so 0.5 gives 0.07 and -1 runs backwards, yet a push of zero still runs at full
// length. A sideways push of 0.5 turns by 1 degree, and -0.5 gives 359, as angles are read from 0
// up to 360.
TEST_F(ControlsTest, ACharacterRunsAndTurnsByItsSteerMode) {
  struct Row {
    const char* mode;
    Vector2 push;
    float forward, turn, moveSpeed;
  };
  for (const Row& row : {Row{"Horizontal", {0.5f, -0.5f}, 0.14f, 1, 2.5f},
                         {"AllDirections", {0, 0}, 0.14f, 0, 2.5f},
                         {"AllDirections", {0, -1}, -0.14f, 0, 2.5f},
                         {"AllDirections", {-0.5f, 0.5f}, 0.07f, 359, 2.5f},
                         {"Vertical", {0.5f, 0.5f}, 0, 0, 0}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", row.mode, row.push.x, row.push.y));
    PlayCharacter(row.mode);
    PushJoystick(row.push);
    EXPECT_THAT(Hero().Position(), IsAt(0, 0, row.forward));
    EXPECT_THAT(Hero().EulerAngles(), IsAt(0, row.turn, 0));
    EXPECT_EQ(MoveSpeed(), row.moveSpeed);
  }
}

TEST_F(ControlsTest, EachAnimationStopsTheRunButOnlyDeathEndsIt) {
  using Part = IKhcCharacterAnimationController;
  const std::tuple<void (Part::*)(), const char*, bool> rows[] = {
      {&Part::PlayIdleAnimation, "Idle", false},
      {&Part::PlayFightIdleAnimation, "FightIdle", false},
      {&Part::PlayJumpAnimation, "Jump", false},
      {&Part::PlayJoyfulJumpAnimation, "JoyfulJump", false},
      {&Part::PlayDeathBackwardAnimation, "DeathBackward", true},
      {&Part::PlayDeathForwardAnimation, "DeathForward", true},
  };
  for (const auto& [play, trigger, isDeath] : rows) {
    SCOPED_TRACE(trigger);
    PlayCharacter("Horizontal");
    // Called through the interface's member pointer, so the controller's own override runs.
    std::invoke(play, *On<Character::KhcCharacterController>("Hero")->AnimationController());
    EXPECT_TRUE(On<Animator>("Model")->IsTriggerRaised(Animator::IdOf(trigger)));
    EXPECT_EQ(MoveSpeed(), 0);
    // Horizontal runs without any push, so a single step tells whether the run resumes. Hero began
    // at z = 0 and has to stay there after a death.
    Step();
    EXPECT_EQ(MoveSpeed() == 0, isDeath);
    EXPECT_EQ(Hero().Position().z == 0, isDeath);
  }
}

TEST_F(ControlsTest, SteeringMovesATurnedObjectTheWayItFaces) {
  struct Row {
    const char* mode;
    bool isRotatable;
    Vector2 axes;
    float x, z, yaw;
  };
  // At 0.02 s a call, speed 50 moves 1 unit and rotate speed 4500 turns 90 degrees. With yaw 90
  // the object faces +x, so Horizontal with an axis of 1 turns it to 180 first and then moves it
  // along -z. When it can't rotate, it goes 1 forward and 1 to its own right, which is x 1, z -1.
  // AllDirections moves along the world's axes whatever the yaw.
  for (const Row& row : {Row{"Horizontal", true, {0, 0}, 1, 0, 90},
                         {"Horizontal", true, {1, 0}, 0, -1, 180},
                         {"Horizontal", false, {1, 0}, 1, -1, 90},
                         {"AllDirections", true, {-1, 0}, -1, 0, 270},
                         {"AllDirections", true, {0, 0}, 0, 0, 90},
                         {"AllDirections", false, {0, 1}, 0, 1, 90},
                         {"Vertical", true, {0, 1}, 0, 0, 90}}) {
    SCOPED_TRACE(fmt::format("{} {} {} {}", row.mode, row.isRotatable, row.axes.x, row.axes.y));
    PlayHero(fmt::format(R"("rotation": [0, 90, 0], "components": {{"KhcJoystickSteerController": {{
      "steerMode": "{}", "isRotatable": {}, "currentSpeed": 50, "rotateSpeed": 4500}}}})",
                         row.mode, row.isRotatable));
    PushJoystick(row.axes);
    On<KhcJoystickSteerController>("Hero")->Steer();
    EXPECT_THAT(Hero().Position(), IsAt(row.x, 0, row.z));
    EXPECT_THAT(Hero().EulerAngles(), IsAt(0, row.yaw, 0));
  }
}

TEST_F(ControlsTest, ADraggingFingerWinsOverTheAxisThatIsPassed) {
  PlayHero(R"("components": {"KhcJoystickSteerController": {
    "steerMode": "Horizontal", "isRotatable": false, "currentSpeed": 50}})");
  // Puts the finger down without a push, so that the move after it is a pure drag of 10 to the
  // left.
  PushJoystick({});
  InputQueue::Move(0, kMiddle - Vector2(10, 0));
  Step();
  On<KhcJoystickSteerController>("Hero")->Steer(1, 0);
  // The passed axis of 1 would have led to x = +1; the negative x shows that the drag was used
  // instead.
  EXPECT_THAT(Hero().Position(), IsAt(-0.6f, 0, 1));
}

TEST_F(ControlsTest, ADragTurnsAnObjectWithinItsLimits) {
  struct Row {
    Vector2 drag;
    float pitch, yaw;
  };
  // A pixel is worth 0.1 degrees: a drag of 50, 100 gives yaw 5 and pitch -10, read as 350. Larger
  // drags stop at the limits, so 600 upwards asks for -60 and ends at -30, read as 330.
  for (const Row& row : {Row{{50, 100}, 350, 5}, {{-900, 600}, 330, 340}, {{900, -1000}, 60, 20}}) {
    PlayHero(R"("components": {"KhcClampedObjectRotationWithTouchAndMouse": {
      "minX": -30, "maxX": 60, "minY": -20, "maxY": 20}})");
    PushJoystick({});
    InputQueue::Move(0, kMiddle + row.drag);
    // The finger moves once and then rests, so the two extra steps must add no rotation.
    Step(3);
    EXPECT_THAT(Hero().EulerAngles(), IsAt(row.pitch, row.yaw, 0));
  }
}

TEST_F(ControlsTest, TheCameraJumpsOrGlidesAlikeAtEveryFrameRate) {
  const auto target = World::CreateObject("Target");
  target->GetTransform().SetPosition({0, 0, 10});
  // Half a second is 5 frames at the first length and 100 at the second, and both have to end in
  // the same place.
  for (const float frame : {0.1f, 0.005f}) {
    const auto follow = Make<Cam::KhcSmoothCameraFollow>();
    follow->SetSmoothFollow(true);
    Step();
    follow->SetTarget(target->GetTransform());
    RunFor(0.5f, frame);
    // The gap of 30 shrinks by e to the -2 in half a second, to about 4.06, which puts z near
    // 5.94. Decay of this kind doesn't depend on how the time is cut up.
    EXPECT_THAT(follow->GetTransform().Position(), IsAt(0, 0, 10 - 30 * std::exp(-2.0f)));

    follow->SetSmoothFollow(false);
    follow->SetFollowOffset({0, 3, -4});
    Step();
    // Without smoothing one step lands exactly on target plus offset: 10 - 4 gives z = 6.
    EXPECT_EQ(follow->GetTransform().Position(), Vector3(0, 3, 6));
  }
}

}  // namespace
}  // namespace Kezmo::HyperCasual
