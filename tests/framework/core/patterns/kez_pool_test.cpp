/*
 * Fills pools with copies of one loaded asset, takes copies out and puts them back. The copies
 * hang under a parent object, so a child's index tells in which order a copy was made, and the
 * tests compare what is handed out with the children by index.
 */
#include "framework/core/patterns/kez_pool.h"

#include "runtime/base/errors.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"

namespace Kezmo::DesignPatterns::ObjectPooling {
namespace {

using namespace Runtime;

class KezPoolTest : public Testing::ApplicationTest {
 protected:
  Ref<SceneObject> Coin() {
    WriteContent("Coin", R"({"position": [1, 2, 3]})");
    return Assets::Load<SceneObject>("Coin");
  }
};

TEST_F(KezPoolTest, HandsOutItsCopiesInOrderAndGrowsWhenEmpty) {
  KezPool pool(Coin(), 3);
  const Transform& holder = pool.Parent()->GetTransform();
  EXPECT_EQ(holder.LogName(), "Coin Pool");
  EXPECT_EQ(holder.ChildCount(), 3);
  EXPECT_FALSE(holder.Child(2).GetObject().IsActive());

  // Three copies are ready, so the fourth request finds none left and child 3 exists only once
  // that call has made it.
  for (int index = 0; index < 4; ++index) {
    const auto copy = pool.GetFromPool();
    EXPECT_EQ(copy, holder.Child(index).GetObject());
    EXPECT_TRUE(copy->IsActive());
  }
}

TEST_F(KezPoolTest, TakesACopyBackButIgnoresAMissingOne) {
  KezPool pool(Coin(), 1, nullptr);
  const auto copy = pool.GetFromPool();
  pool.AddToPool(nullptr);
  pool.AddToPool(copy);
  EXPECT_FALSE(copy->IsActive());
  EXPECT_EQ(pool.GetFromPool(), copy);
  EXPECT_THROW(KezPool(nullptr, 0, nullptr).GetFromPool(), NullReferenceError);
}

TEST_F(KezPoolTest, FillingAddsItsSizeAgainAndKeepsWorldPositions) {
  const auto holder = World::CreateObject("Holder");
  holder->GetTransform().SetPosition({10, 0, 0});
  KezPool pool(Coin(), 2, holder);
  pool.FillPool();
  // The constructor made 2 copies and FillPool adds 2 more.
  EXPECT_EQ(pool.ObjectPool.size(), 4);
  // The holder stands at x = 10, so a copy placed relative to it would be at x = 11.
  EXPECT_EQ(holder->GetTransform().Child(3).Position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace Kezmo::DesignPatterns::ObjectPooling
