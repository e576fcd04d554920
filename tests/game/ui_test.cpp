/*
 * Covers the settings panel with its vibration switch, the level end panel, the final screen and
 * the one-time hint. The settings tests replace the device's vibrator with a counter that the
 * fixture shares with the run, so a request for an impact can be checked by its effect. Every
 * scene is given as JSON, and the outcome is read from active flags, poses, fades and preferences.
 * Preferences carry over when a test stages again, which is how remembering is checked.
 */
#include <memory>

#include "game/ui/haptic_manager.h"
#include "runtime/storage/preferences.h"
#include "runtime/ui/canvas_group.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

struct CountingVibrator : Vibrator {
  void Play(HapticKind /*kind*/) override { ++count; }
  int count = 0;
};

class SettingsTest : public GameTest {
 protected:
  // The fixture keeps its own pointer to the same vibrator, so the count stays readable across
  // several stagings.
  void ProvideOutsideWorld() override { Run::Provide<Vibrator>(vibrator); }

  void StageSettings() {
    // The panel starts inactive, at scale 0 and alpha 0, so opening has to change all three. The
    // fades differ in length so that a close can be caught halfway.
    Stage(R"({"name": "Haptics", "components": {"HapticManager": {}}},
      {"components": {"Settings": {"FadeInDuration": 0.1, "FadeOutDuration": 0.4,
         "OpenButton": "Open", "CloseButton": "Close", "HapticButton": "Switch", "SettingsPanel": "Panel",
         "SettingsPanelCanvasGroup": "Panel", "HapticOnImage": "On", "HapticOffImage": "Off"}},
       "children": [
         {"name": "Open", "components": {"Button": {}}}, {"name": "Close", "components": {"Button": {}}},
         {"name": "Switch", "components": {"Button": {}}}, {"name": "On"}, {"name": "Off"},
         {"name": "Panel", "active": false, "scale": 0, "components": {"CanvasGroup": {"alpha": 0}}}]})");
  }

  void ExpectVibration(bool isOn) {
    // Resetting the count first makes the result depend on this one request alone.
    vibrator->count = 0;
    RequestSoftImpact();
    EXPECT_EQ(vibrator->count, isOn ? 1 : 0);
    EXPECT_EQ(IsActive("On"), isOn);
    EXPECT_EQ(IsActive("Off"), !isOn);
  }

  std::shared_ptr<CountingVibrator> vibrator = std::make_shared<CountingVibrator>();
};

TEST_F(SettingsTest, SwitchSilencesTheVibratorAndIsRemembered) {
  StageSettings();
  ExpectVibration(true);
  Click("Switch");
  ExpectVibration(false);
  StageSettings();
  ExpectVibration(false);
  Click("Switch");
  ExpectVibration(true);

  // Vibration was on just before, so it is the stored 2 that turns it off.
  Preferences::SetInt("Vibration", 2);
  StageSettings();
  ExpectVibration(false);
}

TEST_F(SettingsTest, SwitchDoesNothingWithoutAHapticManager) {
  StageSettings();
  World::FindObject("Haptics")->Destroy();
  Step();
  Click("Switch");
  // A missing key also shows that staging writes no default by itself.
  EXPECT_FALSE(Preferences::HasKey("Vibration"));
}

TEST_F(SettingsTest, OpeningCancelsACloseThatIsUnderWay) {
  StageSettings();
  // Opening takes 0.1 s and is done within 0.2 s, but closing takes 0.4 s and is only half done
  // when the second Open arrives.
  for (const char* button : {"Open", "Close", "Open"}) {
    Click(button);
    RunFor(0.2f);
  }
  // Longer than the 0.2 s the close had left, so a close that was still running would have hidden
  // the panel by now.
  RunFor(0.5f);
  EXPECT_TRUE(IsActive("Panel"));
  EXPECT_EQ(TransformOf("Panel").LocalScale(), Vector3(1));
  EXPECT_EQ(On<CanvasGroup>("Panel")->Alpha(), 1);

  Click("Close");
  RunFor(0.4f);
  EXPECT_FALSE(IsActive("Panel"));
}

TEST_F(GameTest, LevelEndPanelOnlyAnimatesWhenItIsShownAgain) {
  Stage(R"({"name": "End", "components": {
      "ClipPlayer": {}, "Button": {}, "NextButtonHandler": {"UIFade": "."},
      "KezSimpleAnimationPlayer": {"AnimationComponent": ".", "Clips": ["@clips/LevelEnd_open", "@clips/LevelEnd_close"]},
      "UIFade": {"AnimationPlayer": ".", "StartDelay": 0.5, "CoinAnimation": "Coins"}},
    "children": [{"name": "Pose"}, {"name": "Coins", "active": false}]})");
  RunFor(2);
  // The first showing leaves the pose untouched even after 2 s; the animation needs the object to
  // be switched off and on.
  EXPECT_EQ(PoseOf("End"), 0);

  World::FindObject("End")->SetActive(false);
  World::FindObject("End")->SetActive(true);
  // The coins must appear between 1.7 s and 1.8 s after the panel returns, a time that includes
  // the StartDelay of 0.5 s.
  RunFor(1.7f);
  EXPECT_EQ(PoseOf("End"), 15);
  EXPECT_FALSE(IsActive("Coins"));
  RunFor(0.1f);
  EXPECT_TRUE(IsActive("Coins"));

  Click("End");
  RunFor(0.2f);
  EXPECT_EQ(PoseOf("End"), 16);
}

TEST_F(GameTest, HidingTheFinalPanelHidesTheLatestIfThereIsOne) {
  WriteContent("Final", R"({"components": {"UiRect": {}}})");
  Stage(
      R"({"name": "Screens", "components": {"Canvas": {}, "CanvasHandler": {"FinalUI": "@Final"}}})");
  using enum ObjectStates;
  // The first hide comes before there is a panel and must create none. Each show adds a child, and
  // the last hide reaches only the second one.
  for (const ObjectStates state : {Pasife, Active, Active, Pasife}) {
    KezMessageBus::Publish(CanvasEvents::OnShowFinal{.IsActive = state});
  }
  // An assertion, because reading child 1 below needs both children to exist.
  ASSERT_EQ(TransformOf("Screens").ChildCount(), 2);
  EXPECT_TRUE(TransformOf("Screens").Child(0).GetObject().IsActive());
  EXPECT_FALSE(TransformOf("Screens").Child(1).GetObject().IsActive());
}

TEST_F(GameTest, HintIsOnlyEverShownOnce) {
  for (const bool isShown : {true, false}) {
    Stage(R"({"name": "Hint", "components": {"Tutorial": {}}})");
    EXPECT_EQ(IsActive("Hint"), isShown);
  }
}

}  // namespace

}  // namespace Kezmo::Ostrane
