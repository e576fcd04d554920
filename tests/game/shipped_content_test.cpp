/*
 * Runs the application on the shipped content, to catch data that no longer fits the code: files
 * that do not load, clips and materials that are asked for by name, pick-ups that overfill the
 * stack, shots that miss and taps that land on the wrong thing. No test has a running game until
 * it calls Launch, which most do with a scene name or none and then let a few frames pass before
 * they look for objects.
 */
#include <filesystem>
#include <map>

#include "app/launch/all_types.h"
#include "game/coins/coin_system.h"
#include "game/enemies/stickman_boxer_handler.h"
#include "game/gates/fire_gate.h"
#include "game/gates/stack_gates.h"
#include "game/gloves/collactable_animation.h"
#include "game/gloves/collactable_object.h"
#include "game/gloves/difficulty_table.h"
#include "game/gloves/stack_handler.h"
#include "game/gloves/upgrade_system.h"
#include "game/level/level.h"
#include "game/obstacles/rope_obstacle.h"
#include "game/runner/character_animation.h"
#include "game/shooting/shotter_handler.h"
#include "game/shop/buy_button_handler.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_fade.h"
#include "runtime/animation/clip_player.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/input/input_queue.h"
#include "runtime/ui/label.h"
#include "runtime/ui/ui_frame.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/world/assets.h"
#include "runtime/world/scenes.h"
#include "runtime/world/screen.h"
#include "runtime/world/time.h"
#include "tests/support/application_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using Animation::KezSimpleAnimationPlayer;

class ShippedContentTest : public Testing::ApplicationTest {
 protected:
  // Has to be set before Launch, which reads the content from this folder.
  void SetUp() override { contentFolder = Testing::ShippedContent(); }
  void RegisterTypes(TypeRegistry& types) override { types = Launch::AllTypes(); }

  /// A player ignores a name that it does not know, so only playing it can tell.
  static bool Plays(KezSimpleAnimationPlayer& player, std::string_view name) {
    // Without this, a clip that was already playing would pass for the one that was asked for.
    player.AnimationComponent()->StopAll();
    player.PlayAnimation(name);
    return player.CurrentState().IsPlaying();
  }

  // The word may be any part of the key, but a key whose clip is empty does not count.
  static bool HasKeyWith(const KeyedAnimationPlayer& player, std::string_view word) {
    return std::ranges::any_of(player.ClipFull, [&](const auto& entry) {
      return entry.second && entry.first.find(word) != std::string::npos;
    });
  }

  template <class T>
  static T& Spawn(const std::string& name) {
    return *World::Spawn(Assets::Load<T>("templates/" + name));
  }

  // Takes the place as a share of the screen, from 0 to 1, so that tests do not depend on its
  // size. Press and release are queued together, before any frame runs, and the wait lets the
  // result take effect.
  void Tap(Vector2 share) {
    InputQueue::Press(0, Screen::Current().size * share);
    InputQueue::Release(0, Screen::Current().size * share);
    RunFor(0.2f);
  }
};

TEST_F(ShippedContentTest, EveryFileLoads) {
  Launch();
  // The first launch provides the scene list. The loop walks a copy, as each pass launches the
  // application again.
  for (const SceneInfo& scene : std::vector(Scenes::All())) {
    Launch(scene.name);
    Step();
    EXPECT_EQ(Scenes::Active().name, scene.name);
  }

  // The content beside the programs is made of links to the folders of the source.
  int files = 0;
  // A recursive walk does not enter linked folders by default and would find next to nothing here.
  for (const auto& file : std::filesystem::recursive_directory_iterator(
           contentFolder, std::filesystem::directory_options::follow_directory_symlink)) {
    if (file.path().extension() != ".json") continue;
    ++files;
    // Turns the file into the name that the loaders take: "templates/GateRow.json" becomes
    // "templates/GateRow".
    const std::string path = file.path().lexically_relative(contentFolder).replace_extension();
    // A scene only has to be on the list, since the loop above has launched every scene that is.
    if (path.starts_with("scenes/")) {
      EXPECT_TRUE(Scenes::Find(path)) << path << " is not on the scene list";
      continue;
    }
    // A gate row is only whole once a level has put gates into it, and a grid is no asset.
    if (path == "settings" || path == "templates/GateRow" || path.find("/GridInfos/") != path.npos)
      continue;
    EXPECT_NO_THROW(Assets::Load<Object>(path)) << path;
  }
  // Guards the walk itself: with no files found, every check above would pass without having run.
  EXPECT_GT(files, 200);
}

TEST_F(ShippedContentTest, EveryClipAndGloveMaterialThatTheCodeAsksForExists) {
  Launch("TutorialLevel0");
  Step();

  auto& runner = *World::FindAny<CharacterAnimation>();
  for (const char* name : {"Idle", "Run", "Gate", "Final"}) {
    // The name may be part of a key in the table or the name of a clip in the player; either is
    // enough.
    EXPECT_TRUE(HasKeyWith(runner, name) || Plays(runner, name)) << name;
  }
  const auto& pickUp = Spawn<CollactableAnimation>("PickUp");
  for (const char* word : {"Idle", "Jump"}) EXPECT_TRUE(HasKeyWith(pickUp, word)) << word;

  auto& enemy = Spawn<StickmanBoxerHandler>("Enemy");
  for (const char* key : {"Idle0", "Beat1", "Beat2"}) EXPECT_TRUE(enemy.ClipFull.Find(key)) << key;
  for (const char* name : {"Attach_2", "Death"}) EXPECT_TRUE(Plays(enemy, name)) << name;

  EXPECT_TRUE(Plays(*Spawn<RopeObstacle>("Rope").AnimationPlayer, "Rope_Cut"));
  EXPECT_TRUE(
      Plays(*UpgradeSystem::Instance()->GetObject().FindInChildren<KezSimpleAnimationPlayer>(),
            "UpgradePanel_openn"));
  for (const char* name : {"LevelEnd_open", "LevelEnd_close"}) {
    EXPECT_TRUE(Plays(*World::FindAny<UIFade>()->AnimationPlayer, name)) << name;
  }

  // The material's name is built from the number in the table, as Glove_mat3 from 3, so a new
  // range in the data needs a material of that number.
  for (const DifficultyRange& range : Assets::Load<DifficultyTable>("data/GloveLooks")->Ranges) {
    EXPECT_TRUE(Resources::Load<Material>(fmt::format("GlovTextures/Glove_mat{}", range.Amount)))
        << range.Amount;
  }
}

TEST_F(ShippedContentTest, StackHasRoomForEveryPickUpWhicheverGatesAreTaken) {
  const auto zOf = [](const auto& thing) { return thing->GetTransform().Position().z; };
  Launch();
  for (const SceneInfo& scene : std::vector(Scenes::All())) {
    if (scene.name.find("Level") == std::string::npos) continue;
    Launch(scene.name);
    Step();

    // Counts, for each z, the gates that empty the stack. The keys are exact floats, so two gates
    // form a row only if their z is equal to the last bit.
    std::map<float, int> emptyingGatesAt;
    for (const auto& gate : World::FindEvery<MergeGate>()) ++emptyingGatesAt[zOf(gate)];
    for (const auto& gate : World::FindEvery<SubtractGate>()) ++emptyingGatesAt[zOf(gate)];
    std::map<int, std::size_t> pickUpsInStretch;
    for (const auto& pickUp : World::FindEvery<CollactableObject>()) {
      // A stretch is the number of rows behind the pick-up where both gates empty the stack. A row
      // with only one such gate does not count, as the runner can take the other. With 2 gates at
      // z = 50 and 1 at 80, a pick-up at 90 is in stretch 1 together with one at 60.
      const int stretch = std::ranges::count_if(emptyingGatesAt, [&](const auto& row) {
        return row.second == 2 && row.first < zOf(pickUp);
      });
      // Counts the pick-up before comparing, so the message names the first one that has no slot.
      EXPECT_LE(++pickUpsInStretch[stretch], StackHandler::Instance()->slots.size())
          << scene.name << " at " << zOf(pickUp);
    }
  }
}

TEST_F(ShippedContentTest, ShotsHitEveryGateAheadAndNoneBehind) {
  const auto isHitAt = [&](float z, float frame) {
    ShotterHandler& shooter = *ShotterHandler::Instance();
    FireGate& gate = Spawn<FireGate>("FireGate");
    // Clear of the runner, but not of his right hand.
    gate.GetTransform().SetPosition(shooter.GetTransform().Position() + Vector3(1.3f, 0, z));
    // Spawning is on only for the single shot that Spawn(0) fires.
    shooter.StartSpawn();
    shooter.Spawn(0);
    shooter.StopSpawn();
    RunFor(1, frame);
    const bool isHit = gate.Level > 0;
    // The gate would otherwise stay in the way and catch the shots of later calls.
    gate.GetObject().SetActive(false);
    return isHit;
  };

  Launch("TutorialLevel0");
  RunFor(1);
  // A shot moves before its first sweep, so the nearest gate that it can hit depends on the frame.
  for (const auto& [frame, nearest] :
       {std::pair{1 / 144.0f, 0.6f}, {1 / 30.0f, 0.8f}, {Time::kLongestFrame, 2.3f}}) {
    EXPECT_FALSE(isHitAt(-0.2f, frame)) << frame;
    // Steps of 0.1 over three units would reveal a gap between the sweeps of two frames, where a
    // shot passes through a gate.
    for (float z = nearest; z < nearest + 3; z += 0.1f) {
      EXPECT_TRUE(isHitAt(z, frame)) << frame << " s a frame, z = " << z;
    }
  }
}

TEST_F(ShippedContentTest, PlayAndNextAreUnderTheThumbAndTheCardsNeverStartTheRun) {
  Launch();
  RunFor(1.5f);
  const auto state = [] { return Level::Instance()->GameState.Value(); };
  for (const auto& card : World::FindEvery<BuyButtonHandler>()) {
    // Tap wants a share of the screen, so the centre of the card is divided by the screen's size.
    Tap(card->GetObject().Find<UiRect>()->ScreenRect().Center() / Screen::Current().size);
    EXPECT_EQ(state(), GameStates::Start);
  }
  Tap({0.5f, 0.5f});
  EXPECT_EQ(state(), GameStates::Running);

  Level::Instance()->StateChange(GameStates::Win);
  // The end screen needs time to come up before its button can be tapped.
  RunFor(3);
  Tap({0.5f, 0.2f});
  EXPECT_EQ(Scenes::Active().name, "TutorialLevel1");
}

TEST_F(ShippedContentTest, RepeatedTapsOnNextSkipNeitherALevelNorTheShop) {
  // The taps are tried at two places across the screen, since what lies under them in the next
  // scene depends on that.
  for (const float across : {0.3f, 0.5f}) {
    // Saved progress would let the second pass start at a later level and with more than the 1000
    // coins.
    std::filesystem::remove_all(dataFolder);
    Launch();
    RunFor(1);
    CoinSystem::Instance()->AddCoin(1000);
    Level::Instance()->StateChange(GameStates::Win);
    RunFor(3);
    // The first tap opens the next level and the other two meet whatever comes up there. They must
    // neither start the run nor spend coins, which a lower balance would show.
    for (int tap = 0; tap < 3; ++tap) Tap({across, 0.2f});
    EXPECT_EQ(Scenes::Active().name, "TutorialLevel1") << across;
    EXPECT_EQ(Level::Instance()->GameState.Value(), GameStates::Start) << across;
    EXPECT_EQ(CoinSystem::Instance()->CurrentCoin(), 1000) << across;
    // Ends this run before the next pass removes its data folder.
    Shutdown();
  }
}

TEST_F(ShippedContentTest, DragHintWaitsForTheRunAndLeavesAfterAFewSeconds) {
  Launch();
  RunFor(10);
  const Ref<SceneObject> hint = World::FindAny<Tutorial>()->GetObject();
  const auto isSeen = [&] {
    // Looked up on each call, so a label that is gone counts as unseen, just like one that is
    // fully transparent.
    const Ref<Label> words = hint->FindInChildren<Label>();
    return words && UiFrame::Of(words->GetObject()).tint.a > 0;
  };
  EXPECT_FALSE(isSeen());
  Tap({0.5f, 0.5f});
  // Two seconds into the run the hint must show, and five seconds later it must be gone; the time
  // spent on the start screen does not count.
  RunFor(2);
  EXPECT_TRUE(isSeen());
  RunFor(5);
  EXPECT_FALSE(isSeen());
}

}  // namespace

}  // namespace Kezmo::Ostrane
