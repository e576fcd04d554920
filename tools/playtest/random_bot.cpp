/*
 * Makes random gestures with one finger, during a run and on the start screen. Press, Steer and
 * LetGo share the finger's last position and whether it is down, so that presses and releases stay
 * paired.
 */
#include "tools/playtest/random_bot.h"

#include "runtime/input/input_queue.h"
#include "runtime/world/screen.h"
#include "runtime/world/time.h"

namespace Playtest {

using namespace Runtime;

namespace {

constexpr float kGesturesPerSecond = 6;

}  // namespace

bool RandomBot::Browse() {
  if (random.Range(0, 4) == 0) return false;
  Press();
  // Press and release together make a tap. Returning true keeps the base class from pressing play
  // this time.
  LetGo();
  return true;
}

void RandomBot::Steer() {
  // The chance grows with the frame's length, which keeps the rate near six a second: at 60 frames
  // per second it is 0.1 per frame.
  if (random.Range(0.0f, 1.0f) > kGesturesPerSecond * Time::Delta()) return;
  if (!isDown) return Press();
  if (random.Range(0, 3) == 0) return LetGo();
  position = AnyPoint();
  InputQueue::Move(kFinger, position);
}

void RandomBot::LetGo() {
  // The finger may already be up when the run ends.
  if (isDown) InputQueue::Release(kFinger, position);
  isDown = false;
}

Vector2 RandomBot::AnyPoint() {
  const Vector2 size = Screen::Current().size;
  return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
}

void RandomBot::Press() {
  position = AnyPoint();
  InputQueue::Press(kFinger, position);
  isDown = true;
}

}  // namespace Playtest
