/*
 * Drives the spreader directly on small hand-made grids, without a scene. Some tests call a single
 * pass and check exact numbers or compare it with a plain reference version; others go through
 * Start and Update, where passes run on a worker and must be waited for or watched from the main
 * thread. The grid is the shared state: the spreader writes it, while tests read, light and cool
 * it.
 */
#include "framework/fire/kez_fire_spreader.h"

#include "tests/framework/fire/grids.h"
#include "tests/framework/fire/reference_fire.h"
#include "tests/support/application_test.h"

namespace Kezmo::Systems::FireSystem {
namespace {

using namespace Runtime;
using namespace Testing;
using namespace ::testing;

using FireSpreaderTest = ApplicationTest;

TEST_F(FireSpreaderTest, GivesTheSameGridAsThePlainPassForTheSameDraws) {
  const auto grid = ColdGrid({7, 5, 6}, [](Vector3Int cell) { return cell.x < 2 || cell.y == 2; });
  grid->FireLocalPosition({0, 0, 0}, 1);
  grid->FireLocalPosition({5, 3, 4}, 0);
  // Copied after lighting and before the first pass, so both versions start from the same cells
  // and the same seeded generator.
  KezGridInfo plain = *grid;
  RandomGenerator random(7);
  KezFireSpreader spreader(grid, random);
  spreader.HitDelta = 2.3f;

  for (int pass = 0; pass < 60; ++pass) {
    // Both grids are cooled alike here, so the last five passes cover a dead fire as well.
    if (pass == 55) {
      for (KezGridInfo* each : {grid.get(), &plain}) each->CoolWorldPosition({}, 1000, 9);
    }
    spreader.SpreadFire();
    spreader.ClearProcessedIndexes();
    ASSERT_EQ(spreader.IsFireExtinguished, ReferenceFire::Pass(plain, 2.3f, random)) << pass;
    ASSERT_EQ(spreader.IsFireExtinguished, pass >= 55);
    for (const auto values : {&KezGridInfo::HitPoint, &KezGridInfo::LifeTime, &KezGridInfo::Smoke,
                              &KezGridInfo::MeshBurnAmount}) {
      ASSERT_EQ(Plain(*grid.*values), Plain(plain.*values)) << pass;
    }
    ASSERT_EQ(Plain(grid->BorderEmit), Plain(plain.BorderEmit)) << pass;
  }
  // Guards against a false match in which neither version burned anything.
  EXPECT_GT(grid->MeshBurnAmount[0], 0.5f);
}

TEST_F(FireSpreaderTest, ABurningCellHitsItselfAndEachNeighbourOnce) {
  const auto grid = ColdGrid({5, 5, 5});
  grid->FireLocalPosition({2, 2, 2}, 0);
  KezFireSpreader(grid).SpreadFire();

  for (int index = 0; index < grid->CellCount(); ++index) {
    // Takes in the cell and its 26 neighbours: a diagonal one is about 1.73 away, the next cell
    // along an axis exactly 2. Smoke of 0.25 means one hit, as a second would make it 0.5.
    const bool isNear = glm::distance(grid->Positions[index], Vector3(2)) < 2;
    EXPECT_EQ(grid->Smoke[index], isNear ? 0.25f : 0) << index;
    EXPECT_NEAR(grid->LifeTime[index], isNear ? 99.25f : 100, isNear ? 0.75f : 0) << index;
  }
}

TEST_F(FireSpreaderTest, BordersShedSmokeAboveOneAndAMeshCharsByItsCellsLifeTimes) {
  const auto grid = ColdGrid({4, 1, 1});
  grid->Smoke = {1.2f, 1.0f, 0.0f, 0.0f};
  grid->LifeTime = {100.0f, 100.0f, 50.0f, 0.0f};
  KezFireSpreader(grid).SpreadFire();

  // Only 1.2 is above one and sheds 0.25; exactly 1 stays and emits nothing.
  EXPECT_THAT(Plain(grid->Smoke), ElementsAre(FloatEq(0.95f), 1, 0, 0));
  EXPECT_THAT(Plain(grid->BorderEmit), ElementsAre(true, false, false, false));
  // The life times average 62.5 of 100, so 0.375 has burned.
  EXPECT_EQ(grid->MeshBurnAmount[0], 0.375f);
}

TEST_F(FireSpreaderTest, AFireAtTheEndOfTheSweepNeverReadsAsExtinguished) {
  const auto grid = ColdGrid({30, 30, 30});
  // The last of 27,000 cells, so a pass finds the only fire at its very end. A flag that read as
  // extinguished until then would be caught by polling it from here.
  grid->FireLocalPosition({29, 29, 29}, 0);
  KezFireSpreader spreader(grid);
  spreader.Start();
  while (grid->LifeTime.back() > 80) {
    spreader.Update({}, 0);
    ASSERT_FALSE(spreader.IsFireExtinguished);
  }
}

TEST_F(FireSpreaderTest, NoHitUndoesACoolingThatCameAtTheSameTime) {
  // 200,000 steps of 1/8192 add up to about 24.4. From 10 the value stays between -14.4 and 34.4,
  // within the limits of -25 and 50.
  constexpr int kRounds = 200'000;
  const auto grid = ColdGrid({1, 1, 1});
  grid->HitPoint[0] = 10;
  KezFireSpreader spreader(grid);
  // Small enough never to reach a limit, and exact in every sum.
  constexpr float kAmount = 1.0f / 8192;
  {
    // Joined at the end of the block, so the check below sees all hits. One lost update would
    // leave a value other than 10.
    const std::jthread hitter([&] {
      for (int round = 0; round < kRounds; ++round) spreader.ApplySpread(0, kAmount);
    });
    for (int round = 0; round < kRounds; ++round) grid->CoolWorldPosition({}, kAmount, 0);
  }
  EXPECT_EQ(grid->HitPoint[0], 10);
}

TEST_F(FireSpreaderTest, AMeshWithoutABurnAmountIsLoggedAndEndsThePasses) {
  const auto grid = ColdGrid({1, 1, 1});
  // Added after the grid was completed, so there is a burn amount for mesh 0 but none for this
  // one.
  grid->CellsOfMesh(1) = {0};
  KezFireSpreader spreader(grid);
  spreader.Start();
  spreader.Update({}, 0);
  Worker::WaitForAll();
  EXPECT_FALSE(spreader.IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without a burn amount")));
}

TEST_F(FireSpreaderTest, PassesComeOnlyWhenAskedForAndNotAfterAStop) {
  const auto grid = ColdGrid({1, 1, 1});
  grid->FireLocalPosition({}, 0);
  KezFireSpreader spreader(grid);
  const auto smokeAfterUpdate = [&] {
    spreader.Update({}, 0);
    // The pass runs on a worker; without waiting, the smoke might be read too early.
    Worker::WaitForAll();
    return float{grid->Smoke[0]};
  };

  // Each pass adds 0.25, so the smoke counts them: none before Start, one for each Update after
  // it, and no more after Stop.
  EXPECT_EQ(smokeAfterUpdate(), 0);
  spreader.Start();
  EXPECT_EQ(smokeAfterUpdate(), 0.25f);
  EXPECT_EQ(smokeAfterUpdate(), 0.5f);
  EXPECT_TRUE(spreader.IsRunning());
  spreader.Stop();
  EXPECT_EQ(smokeAfterUpdate(), 0.5f);
  spreader.Dispose();
  EXPECT_FALSE(spreader.IsRunning());
}

}  // namespace
}  // namespace Kezmo::Systems::FireSystem
