/*
 * Feeds SDL events to InputEvents and, after a frame, reads the result from Input. SDL counts y
 * from the top and gives fingers as shares of the window, while Input counts pixels from the
 * bottom: in a window of 540 by 960, y = 60 becomes 900 and a finger at (0.5, 0.25) becomes (270,
 * 720).
 */
#include "runtime/host/input_events.h"

#include <SDL_events.h>

#include "runtime/host/gl_surface.h"
#include "runtime/input/input.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

class InputEventsTest : public Testing::ApplicationTest {
 protected:
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    events.Handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
    Step();
  }

  GlSurface surface;
  InputEvents events;
};

TEST_F(InputEventsTest, MouseAndKeysArriveWithTheOriginAtTheBottom) {
  events.Handle(
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 40, .y = 60}});
  events.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_f}}});
  Step();

  EXPECT_TRUE(Input::WasPointerPressed());
  EXPECT_EQ(Input::PointerPosition(), Vector2(40, 900));
  EXPECT_TRUE(Input::IsKeyHeld(Key::F));
}

TEST_F(InputEventsTest, ANewFingerIsTheLowestFreeTouchUntilTheWindowIsPutAway) {
  Finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f);
  EXPECT_EQ(Input::PointerPosition(), Vector2(270, 720));
  Finger(SDL_FINGERDOWN, 72, 0, 0);
  Finger(SDL_FINGERUP, 71, 0.5f, 0.25f);
  Finger(SDL_FINGERMOTION, 72, 1, 0);
  // The pointer follows the lowest touch, which finger 71 has given up, while finger 72 keeps the
  // second. Finger 73 then takes the free place and holds the pointer again.
  EXPECT_FALSE(Input::IsPointerHeld());
  Finger(SDL_FINGERDOWN, 73, 1, 1);
  EXPECT_TRUE(Input::IsPointerHeld());
  EXPECT_EQ(Input::Touches().size(), 2u);

  events.CancelTouches();
  Step(2);
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace Runtime
