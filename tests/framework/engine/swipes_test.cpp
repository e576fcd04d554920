/*
 * Feeds presses, moves and releases of one finger into the input queue and checks what the two
 * swipe detectors report. The raw one gives a vector and a duration, the other a direction with
 * two positions. Each queued event is followed by a frame in Swipe, so the number of moves also
 * sets how long a swipe lasts.
 */
#include "framework/engine/input/kez_swipe_detector.h"
#include "framework/engine/input/kez_swipe_direction_detector.h"
#include "runtime/input/input_queue.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo {
namespace {

using Input::KezSwipeData;
using enum Input::KezSwipeDirection;

class SwipesTest : public EngineTest {
 protected:
  /// Presses, moves for `frames` frames, and releases.
  void Swipe(Vector2 from, Vector2 way, int frames) {
    InputQueue::Press(0, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      InputQueue::Move(0, from + way * static_cast<float>(frame) / static_cast<float>(frames));
      Step();
    }
    InputQueue::Release(0, from + way);
    Step();
  }

  void PlayDirections(const std::string& fields) {
    // Two components share the short name KezSwipeDetector, so this one is given with its
    // namespace.
    PlayWith<Input::KezSwipeDetector>(R"("Kezmo.Input.KezSwipeDetector": {)" + fields + "}")
        ->OnSwipe()
        .Subscribe(Owner::TheRun(), [this](const KezSwipeData& data) { swipes.push_back(data); });
  }

  std::vector<KezSwipeData> swipes;
};

TEST_F(SwipesTest, ARawSwipePointsBackToItsStartUnlessItBeganOnTheUiOrWasCancelled) {
  Play(R"([{"name": "It", "components": {"KezSwipeDetector": {}, "Canvas": {}},
            "children": [{"components": {"UiRect": {"size": [100, 100]}, "Image": {}, "Button": {}}}]}])");
  std::vector<Vector2> starts;
  std::vector<Vector3> waysAndSeconds;
  const auto detector = On<KezSwipeDetector>("It");
  detector->OnSwipeStarted().Subscribe(detector, [&](Vector2 start) { starts.push_back(start); });
  detector->OnSwipe().Subscribe(
      detector, [&](Vector2 way, float seconds) { waysAndSeconds.emplace_back(way, seconds); });

  // This swipe begins on the button and is not reported at all.
  Swipe({270, 480}, {0, 300}, 4);
  Swipe({100, 100}, {200, 20}, 4);
  // Press and cancel arrive in the same frame. The start is still reported, but no swipe follows.
  InputQueue::Press(0, {50, 50});
  InputQueue::Cancel(0);
  Step(2);
  EXPECT_THAT(starts, ElementsAre(Vector2(100, 100), Vector2(50, 50)));
  // The way is negated, and the seconds sit in z. From the frame of the press to that of the
  // release there are five frames, four moves and the release, which make 0.1 s.
  EXPECT_THAT(waysAndSeconds, ElementsAre(IsAt(-200, -20, 0.1f)));
}

TEST_F(SwipesTest, AMovingFingerSwipesAgainFromWhereItLastDid) {
  PlayDirections("");
  // The finger moves 10 units a frame, and a swipe needs more than 20. The first is reported at x
  // = 130 and the next, measured from there, at 160. The last 10 units are too few for a third.
  Swipe({100, 100}, {70, 0}, 7);
  ASSERT_THAT(swipes, SizeIs(2));
  EXPECT_EQ(swipes[1].Direction, Right);
  // StartPosition holds the newer point and EndPosition the older one.
  EXPECT_EQ(swipes[1].StartPosition, Vector2(160, 100));
  EXPECT_EQ(swipes[1].EndPosition, Vector2(130, 100));
}

TEST_F(SwipesTest, OnReleaseTheLongerAxisGivesTheDirectionAndATieIsHorizontal) {
  PlayDirections(R"("detectSwipeOnlyAfterRelease": true)");
  // The limit of 20 applies to each axis alone: (20, -20) is 28 units long and still no swipe. For
  // (50, -50) the tie goes to the horizontal axis, so the direction is Right.
  for (const auto& [way, direction] : {std::pair{Vector2(20, -20), None},
                                       {{-20.5f, 0}, Left},
                                       {{50, -50}, Right},
                                       {{50, 90}, Up},
                                       {{0, -90}, Down}}) {
    swipes.clear();
    Swipe({200, 200}, way, 4);
    EXPECT_THAT(swipes, SizeIs(direction == None ? 0 : 1));
    EXPECT_EQ(swipes.empty() ? None : swipes[0].Direction, direction);
  }
}

}  // namespace
}  // namespace Kezmo
