/*
 * Builds the small game that the gameplay tests share and gives them ways to act on it and read
 * it. SetUp writes the content files, and Stage then plays a scene made of a runner, a shop and
 * whatever a test adds, and begins recording bus events as short words. The remaining helpers find
 * objects by name, so they need a staged scene. Shoot and Touch stand in for bullets and running,
 * which keeps tests independent of aim and speed.
 */
#include "tests/game/game_test.h"

#include <algorithm>

#include "app/launch/all_types.h"
#include "kit/level/khc_level_events.h"
#include "runtime/graphics/text/world_text.h"
#include "runtime/ui/button.h"
#include "runtime/ui/label.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

// The runner, whose parts refer to each other by paths such as "." and "Hitbox/Model", and to
// content by "@". Without gravity and with its rotation locked it stays where Touch puts it. Tests
// rely on its collisionSpeed of -5 and collisionTime of 0.5.
constexpr char kRunner[] = R"({
  "components": {
    "Body": {"usesGravity": false, "constraints": "Rotation"},
    "PlayerSwerve": {},
    "CharacterMovement": {"StrafeSpeed": 0.5, "StrafeLerpSpeed": 3, "_localMover": ".",
                          "collisionSpeed": -5, "collisionTime": 0.5, "collisionParticle": "Knock"},
    "ShotterHandler": {"SpawnDelay": 0.5, "SpawnDelayRange": 0.1, "DestroyTime": 1,
                       "BulletPrefabModel": "@Shot"},
    "StackHandler": {"slotMovementDuration": 0.3, "slots": ["Slot0", "Slot1", "Slot2"],
                     "boxGloveLevel": "Hitbox/Model", "mergeParticle": "@Spark"}
  },
  "children": [
    {"name": "Hitbox", "tag": "Player", "components": {
      "BoxCollider": {},
      "CharacterHandler": {"GateTriggerTime": 0.5, "ObstacleTriggerTime": 1, "UpgradeParticle": "@Spark"}
    }, "children": [
      {"name": "Model", "children": [{"name": "Pose"}], "components": {
        "ClipPlayer": {}, "MeshRenderer": {}, "WorldText": {},
        "CharacterAnimation": {"AnimationComponent": ".", "FadeDuration": 0, "ClipFull": {
          "Idle": "@clips/1", "Run": "@clips/2", "RunFast": "@clips/3", "Gate": "@clips/4", "Final": "@clips/5"}},
        "BoxGloveLevel": {"meshList": ["."], "characterLevelText": ".", "stackHandler": "/", "gloveColorHandle": "."},
        "GloveColorHandler": {"difficulty": "@Looks"}
      }}
    ]},
    {"name": "Right", "position": [1, 0, 0], "components": {"ShootPoint": {"DirectionValue": {"Value": [1, 1, 1]}}}},
    {"name": "Left", "position": [-1, 0, 0], "components": {"ShootPoint": {"DirectionValue": {"Value": [-1, 1, 1]}}}},
    {"name": "Knock", "components": {"ParticleEmitter": {"mode": "OnDemand"}}},
    {"name": "Slot0"}, {"name": "Slot1"}, {"name": "Slot2"}
  ]
})";

// Flies at most 2 units at speed 20, so it is gone after about 0.1 seconds. It meets only the
// Target layer, where Thing is.
constexpr char kShot[] = R"({"components": {"BulletMovement": {
  "MovementDirection": {"Value": [0, 0, 1]}, "speed": 20, "radius": 0.1, "maxDistance": 2,
  "interactableMask": ["Target"], "HitParticle": "@Spark"}}})";

constexpr char kCard[] = R"({"components": {
  "UiRect": {}, "Image": {}, "Button": {},
  "BuyButtonHandler": {"animatedTransform": ".", "avaiableButton": {"name": "Lit", "texture": {}},
                       "nanButton": {"name": "Dim", "texture": {}}},
  "Label": {}, "UpgradeButtonHandler": {"BuyButton": ".", "CostText": "."}}})";

// The coin total is written to the shop's own Label, so TextOf("Shop") gives the coins. DamageCard
// has index 1 and so belongs to the second entry in buttons, DamageTrack. Only that card has a
// Crown to show at its highest level.
constexpr char kShop[] = R"({
  "components": {
    "CanvasGroup": {"alpha": 0}, "ClipPlayer": {}, "Label": {}, "CoinSystem": {"countText": "."},
    "KezSimpleAnimationPlayer": {"AnimationComponent": ".", "Clips": ["@clips/UpgradePanel_openn"]},
    "UpgradeSystem": {
      "AnimationPlayer": ".", "upgradeButtonHandler": ["GloveCard", "DamageCard"],
      "buttons": [{"buttonDatas": "@GloveTrack"}, {"buttonDatas": "@DamageTrack"}]}
  },
  "children": [
    {"name": "Pose"},
    {"name": "Crown"},
    {"template": "@Card", "name": "GloveCard"},
    {"template": "@Card", "name": "DamageCard",
     "components": {"UpgradeButtonHandler": {"index": 1, "MaxLevelLook": "../Crown"}}}
  ]
})";

// The first entry is the starting value and has no cost. The upgrades after it cost 50 and 120.
constexpr char kGloveTrack[] =
    R"({"type": "UpgradeButtonDatas", "UpgradeDatas": {"upgradeProperties": [
  {"upgradedValue": 1}, {"cost": 50, "upgradedValue": 4}, {"cost": 120, "upgradedValue": 9}]}})";

// One upgrade alone, so a single purchase reaches the end of this track.
constexpr char kDamageTrack[] =
    R"({"type": "UpgradeButtonDatas", "UpgradeDatas": {"upgradeProperties": [
  {"upgradedValue": 2}, {"cost": 30, "upgradedValue": 3}]}})";

// The ranges join without gaps from 1 to 8. The glove track's 1 and 4 fall in the first and
// second, and its 9 is beyond the last.
constexpr char kLooks[] = R"({"type": "DifficultyTable", "Ranges": [
  {"Range": [1, 2], "Amount": 1}, {"Range": [3, 5], "Amount": 2}, {"Range": [6, 8], "Amount": 3}]})";

// The number sets both length and pose: clip 4 lasts 0.4 seconds and holds Pose at x 4. With a
// single key the pose is the same from start to end, so PoseOf can tell the clip at any moment.
std::string ClipJson(int number) {
  return fmt::format(
      R"({{"type": "Clip", "length": {}, "tracks": {{"Pose": {{"position": [[0, [{}, 0, 0]]]}}}}}})",
      number / 10.0, number);
}

}  // namespace

void GameTest::SetUp() {
  settings.layers["Water"] = 4;
  settings.layers["Target"] = 6;
  WriteContent("Runner", kRunner);
  WriteContent("Shot", kShot);
  WriteContent("Card", kCard);
  WriteContent("Shop", kShop);
  WriteContent("GloveTrack", kGloveTrack);
  WriteContent("DamageTrack", kDamageTrack);
  WriteContent("Looks", kLooks);
  WriteContent("Spark", R"({"components": {"ParticleEmitter": {"mode": "Once"}}})");
  // The base for obstacles: a trigger on the Target layer, 10 ahead of the runner's start. Its
  // Pose child lets a clip played on it be read with PoseOf.
  WriteContent("Thing",
               R"({"position": [0, 0, 10], "layer": "Target", "children": [{"name": "Pose"}],
                            "components": {"BoxCollider": {"isTrigger": true}}})");
  for (int number = 1; number <= 5; ++number) {
    WriteContent(fmt::format("clips/{}", number), ClipJson(number));
    WriteContent(fmt::format("resources/GlovTextures/Glove_mat{}", number),
                 R"({"type": "Material"})");
  }
  // Numbers from 11 up don't collide with clips 1 to 5, so a pose names exactly one clip.
  for (const auto& [name, number] : {std::pair{"UpgradePanel_openn", 11},
                                     {"Attach_2", 12},
                                     {"Death", 13},
                                     {"Rope_Cut", 14},
                                     {"LevelEnd_open", 15},
                                     {"LevelEnd_close", 16}}) {
    WriteContent(fmt::format("clips/{}", name), ClipJson(number));
  }
  // Comes last, so the layers and content are in place when the application is set up.
  ApplicationTest::SetUp();
}

void GameTest::RegisterTypes(TypeRegistry& types) { types = Launch::AllTypes(); }

// Things is a list of JSON objects without brackets, and runner holds component fields to set over
// the template's. The comma is added only when there are things, since a trailing one isn't valid
// JSON.
void GameTest::Stage(std::string_view things, std::string_view runner) {
  Play(fmt::format(
      R"([{{"template": "@Runner", "components": {{{}}}}},
          {{"template": "@Shop", "components": {{"UpgradeSystem": {{"gloveColorHandler": "/Runner/Hitbox/Model"}}}}}}
          {}{}])",
      runner, things.empty() ? "" : ",", things));
  // Repeated after each Play because the subscriptions end with the run. What is published while
  // the scene starts isn't recorded.
  ListenToTheBus();
}

Transform& GameTest::TransformOf(std::string_view name) {
  return World::FindObject(name)->GetTransform();
}

bool GameTest::IsActive(std::string_view name) { return World::FindObject(name)->IsActive(); }

std::string GameTest::TextOf(std::string_view name) {
  // World text is preferred, and an object without it must have a Label.
  const Ref<WorldText> text = On<WorldText>(name);
  return text ? text->Text() : On<Label>(name)->Text();
}

int GameTest::PoseOf(std::string_view name) {
  // Rounds instead of cutting off, so 3.9999 still counts as clip 4.
  return static_cast<int>(std::round(TransformOf(name).FindByPath("Pose")->LocalPosition().x));
}

int GameTest::CountOf(std::string_view name) {
  // Looks at root objects only, so a match among children isn't counted.
  return static_cast<int>(std::ranges::count(World::Roots(), name,
                                             [](const SceneObject* root) { return root->Name(); }));
}

// Publishes the hit directly, so its effects can be checked without waiting for a flight.
void GameTest::Shoot(std::string_view name, int damage) {
  KezMessageBus::Publish(CollisionEvents::OnCollisionEnter{
      .CollisionObject = World::FindObject(name), .Sensity = damage});
}

// Puts the runner on the object for one frame and back at the origin for another. The second step
// lets the contact end, so touching the same object again counts as a new one.
void GameTest::Touch(std::string_view name) {
  TransformOf("Runner").SetPosition(TransformOf(name).Position());
  Step();
  TransformOf("Runner").SetPosition(Vector3(0));
  Step();
}

// Presses the button itself without pointer input, so it doesn't matter what is drawn over it.
void GameTest::Click(std::string_view name) { On<Button>(name)->Click(); }

void GameTest::ListenToTheBus() {
  events.clear();
  // Event can't be deduced from the argument, so the calls below have to name it through
  // operator().
  const auto note = [this]<class Event>(auto describe) {
    KezMessageBus::OnEvent<Event>().Subscribe(
        Owner::TheRun(),
        [this, describe](const Event& event) { events.push_back(describe(event)); });
  };
  // Gives a describer that ignores its event. It keeps just the pointer, so the text must outlive
  // the run, as a literal does.
  const auto word = [](const char* text) { return [text](const auto&) { return text; }; };
  const auto type = [](const auto& event) { return event.Type; };

  note.operator()<HapticEvents::HapticStart>(word("haptic"));
  note.operator()<CameraEvents::CameraShake>(word("shake"));
  note.operator()<CameraEvents::ConffetiPlay>(word("confetti"));
  note.operator()<HyperCasual::Level::Events::KhcLevelEvents::OnSuccess>(word("success"));
  note.operator()<CameraEvents::CameraChange>(type);
  note.operator()<CharacterAnimationEvents::OnAnimationChange>(type);
  // The prefix keeps a level state such as "state Win" apart from camera and animation types,
  // which are noted as bare words.
  note.operator()<LevelEvents::LevelStatesChange>(
      [](const auto& event) { return "state " + EnumToText(event.GameStates); });
}

}  // namespace Kezmo::Ostrane
