/*
 * Plays clips on an object and reads from its x position which clip has control and how far a fade
 * has come. The fixture builds the player from JSON with three clips, and each test adds the
 * start-up flags it needs. Handles kept from earlier playback show whether a later request stopped
 * a clip or merely fades it out.
 */
#include "framework/engine/animation/kez_simple_animation_player.h"
#include "runtime/world/assets.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo::Animation {
namespace {

class AnimationPlayerTest : public EngineTest {
 protected:
  /// Each clip holds the object at its own x.
  Ref<KezSimpleAnimationPlayer> PlayPlayer(const std::string& flags) {
    // Two clips are called Run, at x = 6 and x = 9, so the position tells which of them was
    // chosen.
    return PlayWith<KezSimpleAnimationPlayer>(R"("ClipPlayer": {}, "KezSimpleAnimationPlayer": {
      "AnimationComponent": ".", "Clips": [
        {"name": "Idle", "length": 1, "tracks": {".": {"position": [1, 0, 0]}}},
        {"name": "Run", "length": 1, "tracks": {".": {"position": [6, 0, 0]}}},
        {"name": "Run", "length": 1, "tracks": {".": {"position": [9, 0, 0]}}}
      ], )" + flags + "}");
  }

  static float X() { return On<Transform>("It")->Position().x; }
};

TEST_F(AnimationPlayerTest, EitherStartUpFlagPlaysTheFirstClipIfThereIsOne) {
  for (const auto& [flags, x] : {std::pair{R"("IsPlayOnAwake": true)", 1},
                                 {R"("IsPlayOnStart": true)", 1},
                                 {R"("IsPlayOnStart": false)", 0}}) {
    PlayPlayer(flags);
    EXPECT_EQ(X(), x) << flags;
  }

  // Spawning a copy gives a handle before the frame in which the start flag acts. That flag must
  // not stop what the awake flag began.
  const auto both = World::Spawn(PlayPlayer(R"("IsPlayOnAwake": true, "IsPlayOnStart": true)"));
  const PlaybackHandle onCreate = both->CurrentState();
  Step();
  EXPECT_TRUE(onCreate.IsPlaying());

  const auto empty =
      PlayWith<KezSimpleAnimationPlayer>(R"("KezSimpleAnimationPlayer": {"IsPlayOnAwake": true})");
  EXPECT_FALSE(empty->CurrentState().IsPlaying());
}

TEST_F(AnimationPlayerTest, ANameStopsEverythingAndFadesToTheFirstClipOfExactlyThatName) {
  const auto player = PlayPlayer(R"("IsPlayOnAwake": true)");
  const PlaybackHandle idle = player->CurrentState();
  // Names are compared with case, so this finds nothing and must leave Idle running.
  player->PlayAnimation("run");
  EXPECT_EQ(player->CurrentState(), idle);
  EXPECT_TRUE(idle.IsPlaying());

  player->PlayAnimation("Run");
  EXPECT_FALSE(idle.IsPlaying());
  // The fade takes five frames from 1 to 6, one unit in each, and then holds. Idle has been
  // stopped but still has weight while it fades.
  for (const int x : {2, 3, 4, 5, 6, 6}) {
    Step();
    EXPECT_NEAR(X(), x, 1e-4);
  }
}

TEST_F(AnimationPlayerTest, ClipsAndMixersFromElsewhereStopNothing) {
  const auto player = PlayPlayer(R"("IsPlayOnAwake": true)");
  const PlaybackHandle idle = player->CurrentState();
  // This clip is not in the player's list, so Idle is not stopped, although another state becomes
  // current.
  player->PlayAnimation(Assets::Create<Clip>());
  EXPECT_NE(player->CurrentState(), idle);

  const Ref<LinearMixer> mixer = Assets::Create<LinearMixer>();
  mixer->clips = {{Assets::Create<Clip>()}};
  player->PlayMixer(mixer, 3);
  Step();
  EXPECT_EQ(player->CurrentState().Speed(), 3);
  // One of the five frames of the fade has passed, so Idle keeps four fifths of its weight.
  EXPECT_NEAR(idle.Weight(), 0.8f, 1e-4);
}

}  // namespace
}  // namespace Kezmo::Animation
