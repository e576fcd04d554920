/*
 * Plays the upgrade shop from stored coins and steps through to what the cards, the model and the
 * preferences show afterwards. StageWith writes the preferences first and then stages, because the
 * shop takes its state from them. Purchases go either through a click on a card or straight over
 * the message bus, and the bus route also reaches tracks whose button is switched off. Staging
 * again within a test stands for a restart, since the preferences outlive it.
 */
#include <climits>

#include "game/coins/coin_system.h"
#include "game/gloves/upgrade_system.h"
#include "runtime/animation/clip_player.h"
#include "runtime/graphics/pictures/sprite.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/storage/preferences.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/image.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

class ShopTest : public GameTest {
 protected:
  // Half a second lets the panel open, as clicks before that sell nothing. The damage track is not
  // reset here.
  void StageWith(int coins, int gloveStep = 0) {
    Preferences::SetInt("CurrentCoin", coins);
    Preferences::SetInt("GloveTrack", gloveStep);
    Stage();
    RunFor(0.5f);
  }

  /// Such as "50 Lit on".
  static std::string Card(std::string_view name) {
    return fmt::format("{} {} {}", TextOf(name), On<Image>(name)->GetSprite()->Name(),
                       On<Button>(name)->interactable ? "on" : "off");
  }

  static void Buy(int track) { KezMessageBus::Publish(UpgradeSystemEvents::OnBuy{.Index = track}); }
};

TEST_F(ShopTest, PurchaseTakesTheCoinsGivesTheStepAndOutlastsARestart) {
  StageWith(/*coins=*/50);
  EXPECT_EQ(Card("GloveCard"), "50 Lit on");
  EXPECT_EQ(Card("DamageCard"), "30 Lit on");

  Click("GloveCard");
  RunFor(0.3f);
  EXPECT_EQ(TextOf("Shop"), "0");
  EXPECT_EQ(Card("GloveCard"), "120 Dim off");
  EXPECT_EQ(Card("DamageCard"), "30 Dim off");
  // One step on the glove track raises the start level from 1 to 4.
  EXPECT_EQ(TextOf("Model"), "4lvl");
  EXPECT_EQ(On<MeshRenderer>("Model")->GetMaterial()->Name(), "Glove_mat2");
  EXPECT_EQ(TransformOf("GloveCard").LocalScale(), Vector3(1.8f));
  EXPECT_EQ(CountOf("Spark"), 1);

  // Plain Stage leaves the preferences as the purchase wrote them, where StageWith would overwrite
  // them.
  Stage();
  EXPECT_EQ(UpgradeSystem::Instance()->GetStartLevelValue(), 4);
  EXPECT_EQ(UpgradeSystem::Instance()->GetDamageValue(), 2);
  EXPECT_EQ(TextOf("Shop"), "0");
}

TEST_F(ShopTest, NothingIsSoldWithoutTheCoinsOrBeyondTheLastStep) {
  // Damage costs 30, which leaves 49, one coin short of the glove's 50. The two Buy calls then
  // meet a finished track and a price just out of reach.
  StageWith(/*coins=*/79);
  EXPECT_FALSE(IsActive("Crown"));
  Click("DamageCard");
  EXPECT_EQ(Card("DamageCard"), "Max Level Dim off");
  EXPECT_TRUE(IsActive("Crown"));
  Buy(1);
  Buy(0);
  EXPECT_EQ(TextOf("Shop"), "49");
  EXPECT_EQ(UpgradeSystem::Instance()->GetDamageValue(), 3);
  EXPECT_EQ(UpgradeSystem::Instance()->GetStartLevelValue(), 1);
}

TEST_F(ShopTest, StoredStepOutsideTheTrackReadsAsTheNearest) {
  struct Case {
    int stored;
    int value;
    int storedAfterBuying;
  };
  // A step of -5 counts as 0, so buying stores 1. INT_MAX counts as the last step, so buying must
  // neither add to it nor store the clamped step.
  for (const auto& [stored, value, storedAfterBuying] :
       {Case{-5, 1, 1}, {3, 9, 3}, {INT_MAX, 9, INT_MAX}}) {
    SCOPED_TRACE(stored);
    StageWith(/*coins=*/500, stored);
    EXPECT_EQ(UpgradeSystem::Instance()->GetStartLevelValue(), value);
    // Reading clamps the value it hands out but does not rewrite the preference.
    EXPECT_EQ(Preferences::GetInt("GloveTrack"), stored);
    Buy(0);
    EXPECT_EQ(Preferences::GetInt("GloveTrack"), storedAfterBuying);
  }
}

TEST_F(ShopTest, PanelSellsNothingUntilItHasOpenedAndThenStaysPut) {
  Preferences::SetInt("CurrentCoin", 50);
  Stage();
  // StageWith would run 0.5 s and miss the moment when the panel is still closed, so the coins are
  // set by hand.
  RunFor(0.4f);
  Click("GloveCard");
  EXPECT_EQ(TextOf("Shop"), "50");
  EXPECT_EQ(On<CanvasGroup>("Shop")->Alpha(), 0);

  RunFor(0.5f);
  EXPECT_EQ(On<CanvasGroup>("Shop")->Alpha(), 1);
  EXPECT_EQ(PoseOf("Shop"), 11);
  EXPECT_FALSE(On<ClipPlayer>("Shop"));
}

TEST_F(ShopTest, AskingWhetherAPriceIsAffordableCostsNothing) {
  StageWith(/*coins=*/10);
  for (const int price : {10, 11}) {
    // The answer comes back in the event itself, so it has to be a variable that outlives the
    // call. A price equal to the balance counts as affordable.
    CoinSystemEvents::SetUpgradeAvaiableValue request{.CoinCount = price};
    KezMessageBus::Publish(request);
    EXPECT_EQ(request.IsUpgradable, price == 10);
  }
  EXPECT_EQ(TextOf("Shop"), "10");
}

// Adding 2 to INT_MAX - 1, or taking 2 from INT_MIN + 1, would overflow an int, so the balance has
// to stop at the limit instead.
TEST_F(ShopTest, BalanceStopsAtItsLimits) {
  StageWith(/*coins=*/INT_MAX - 1);
  KezMessageBus::Publish(CoinSystemEvents::AddCoin{.coinCount = 2});
  EXPECT_EQ(CoinSystem::Instance()->CurrentCoin(), INT_MAX);

  StageWith(/*coins=*/INT_MIN + 1);
  KezMessageBus::Publish(CoinSystemEvents::DecreaseCoin{.coinCount = 2});
  EXPECT_EQ(CoinSystem::Instance()->CurrentCoin(), INT_MIN);
}

}  // namespace

}  // namespace Kezmo::Ostrane
