/*
 * Checks the order and the effects of loading scenes. The fixture's subscriptions add "+name" for
 * a loaded scene and "-name" for an unloaded one to the diary of the Witness hooks, so that one
 * string shows how the two interleave. Load requests are made first and then carried out by Step,
 * which is why tests look at the state on both sides of it.
 */
#include "runtime/world/scenes.h"

#include "tests/runtime/world/world_test.h"

namespace Runtime {
namespace {

using namespace ::testing;

/// Scenes A and B, each with one object of its name. A is loaded.
class ScenesTest : public WorldTest {
 protected:
  void SetUp() override {
    // The Witness is disabled, so that Create and Destroy are noted without any Enable or frame
    // entries between them.
    AddScene("A", R"([{"name": "A", "components": {"Witness": {"enabled": false}}}])");
    AddScene("B", R"([{"name": "B", "components": {"Witness": {"enabled": false}}}])");
    Launch();
    Step();
    // The launch has already loaded A. Its entry is dropped and the subscriptions come later, so
    // each test starts with an empty diary.
    TakeDiary();
    Scenes::OnLoaded().Subscribe(Owner::TheRun(), [](const SceneInfo& scene, LoadMode) {
      Witness::diary.push_back("+" + scene.name);
    });
    Scenes::OnUnloaded().Subscribe(Owner::TheRun(), [](const SceneInfo& scene) {
      Witness::diary.push_back("-" + scene.name);
    });
  }
};

TEST_F(ScenesTest, SingleLoadReplacesAllButWhatIsKept) {
  // The object starts as a child of A's object, which the load destroys, and must still survive
  // together with its own child.
  const auto kept = World::CreateObject("Kept", On<Transform>("A"));
  const auto keptChild = World::CreateObject("Child", kept->GetTransform());
  kept->KeepAcrossLoads();
  // An object made while the old scene is being torn down must not leak into the new one.
  When("A.Destroy", [](Witness&) { World::CreateObject("Debris"); });

  Scenes::Load("B");
  EXPECT_EQ(Scenes::Active().name, "A");
  Step();
  EXPECT_EQ(TakeDiary(), "A.Destroy -A B.Create +B");
  EXPECT_EQ(Scenes::Active().buildIndex, 1);
  EXPECT_TRUE(kept && keptChild);
  EXPECT_FALSE(World::FindObject("Debris"));
}

TEST_F(ScenesTest, AdditiveSceneStaysUntilTheNextSingleLoad) {
  // Scenes are numbered from 0 in the order they were added, so 1 is B.
  Scenes::Load(1, LoadMode::Additive);
  Step();
  EXPECT_EQ(TakeDiary(), "B.Create +B");
  EXPECT_EQ(Scenes::Active().name, "A");
  Scenes::Load("scenes/A");
  Step();
  EXPECT_EQ(TakeDiary(), "A.Destroy B.Destroy -A -B A.Create +A");
}

TEST_F(ScenesTest, BackgroundLoadTakesAFrameMoreAndKeepsItsTurn) {
  // The later Load has to wait for the background one. The first step therefore shows nothing, and
  // the second carries out both in the order of the requests.
  Scenes::LoadInBackground("B");
  Scenes::Load("A", LoadMode::Additive);
  Step();
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_FALSE(World::FindObject("B"));
  Step();
  EXPECT_EQ(TakeDiary(), "A.Destroy -A B.Create +B A.Create +A");
}

TEST_F(ScenesTest, SceneThatReloadsItselfNeitherHangsNorGrows) {
  const int objects = ObjectTable::Count();
  // Each new A asks for another load, which waits for the next frame. Three steps thus give three
  // loads instead of an endless one.
  When("A.Create", [](Witness&) { Scenes::Load("A"); });
  Scenes::Load("A");
  Step(3);
  EXPECT_THAT(Witness::diary, Contains("+A").Times(3));
  EXPECT_EQ(ObjectTable::Count(), objects);
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorThatChangesNothing) {
  Scenes::Load("Nowhere");
  Scenes::Load(2);
  Scenes::Load(-1);
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("2"), HasSubstr("-1")));
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_THROW(Launch("Nowhere"), ArgumentError);
}

}  // namespace
}  // namespace Runtime
