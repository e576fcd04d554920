/*
 * Checks the components that load scenes by name or index, the one that starts such a loader after
 * a delay, and the one that removes a log viewer. The scene "Next" holds a single root called
 * "Arrival". Additive loads leave the first scene in place, so counting those roots tells how many
 * loads have finished. A load in single mode shows itself by the loader vanishing with its scene.
 */
#include "framework/engine/scenes/kez_scene_loader_by_index.h"
#include "framework/engine/scenes/kez_scene_loader_by_name.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo::SceneManagement {
namespace {

class SceneLoadersTest : public EngineTest {
 protected:
  void SetUp() override { AddScene("Next", R"([{"name": "Arrival"}])"); }

  static int Arrivals() {
    return std::ranges::count(World::Roots(), "Arrival", &SceneObject::Name);
  }

  void PlayInvoker(const std::string& fields) {
    // Additive mode keeps the invoker alive after its first load, so a second load would be
    // counted as well.
    PlayWith<Transform>(R"("KezSceneLoaderByIndex": {"mode": "Additive"},
                           "KezSceneInvokerAfterSeconds": {"sceneLoader": ".", )" +
                        fields + "}");
  }
};

TEST_F(SceneLoadersTest, EachLoadsItsOwnSceneInItsOwnModeAtOnceOrInTheBackground) {
  // The number is how many frames a load takes: one for the plain loaders and two for those in the
  // background. Each text stops inside the braces of its component, where the mode is added.
  for (const auto& [start, frames] :
       {std::pair<std::string, int>{R"("KezSceneLoaderByIndex": {)", 1},
        {R"("KezSceneLoaderByName": {"sceneName": "Next", )", 1},
        {R"("KezNonObservedAsyncSceneLoaderByIndex": {)", 2},
        {R"("KezNonObservedAsyncSceneLoaderByName": {"sceneName": "Next", )", 2}}) {
    const auto loader = PlayWith<IKezSceneLoader>(start + R"("mode": "Additive"})");
    loader->Load();
    // For the plain loaders this is Step(0), so the check after it shows that even they do not add
    // the scene inside the call to Load.
    Step(frames - 1);
    EXPECT_EQ(Arrivals(), 0) << start;
    Step();
    EXPECT_EQ(Arrivals(), 1) << start;
    ASSERT_TRUE(loader) << start;

    // Load with only a target ignores the "Additive" of the component and replaces the scene,
    // which takes the loader with it.
    if (const auto byName = loader.As<IKezSceneLoaderByName>()) byName->Load("Next");
    if (const auto byIndex = loader.As<IKezSceneLoaderByIndex>()) byIndex->Load(0);
    Step(frames);
    EXPECT_FALSE(loader) << "a target alone loads in single mode: " << start;
  }
}

TEST_F(SceneLoadersTest, AnUnknownSceneIsLoggedAndTheLoadedOneStays) {
  const auto loader = PlayWith<KezSceneLoaderByName>(
      R"("KezSceneLoaderByName": {}, "KezSceneLoaderByIndex": {"sceneBuildIndex": 9})");
  // One target is passed in the call and the other comes from the component's own field. Both must
  // end in a logged error that names the target, with the current scene untouched.
  loader->Load("Nowhere");
  On<KezSceneLoaderByIndex>("It")->Load();
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("9")));
  EXPECT_TRUE(loader);
}

TEST_F(SceneLoadersTest, TheInvokerLoadsOnceForEachFlagWhenItsTimeIsUp) {
  // The start flag is on by default and the awake flag is not, so setting the latter gives two
  // loads. The default delay runs out between 1.98 s and 2.04 s.
  for (const auto& [fields, seconds, arrivals] : {std::tuple{R"("seconds": 0)", 0.02f, 1},
                                                  {R"("initializeOnAwake": true)", 1.98f, 0},
                                                  {R"("initializeOnAwake": true)", 2.04f, 2},
                                                  {R"("initializeOnStart": false)", 3.0f, 0}}) {
    PlayInvoker(fields);
    RunFor(seconds);
    EXPECT_EQ(Arrivals(), arrivals) << fields;
  }

  PlayInvoker(R"("seconds": 1)");
  // Deactivating the object during the wait cancels the load: after 2 s the delay of 1 s is long
  // over and nothing has arrived.
  World::FindObject("It")->SetActive(false);
  RunFor(2);
  EXPECT_EQ(Arrivals(), 0);
}

TEST_F(SceneLoadersTest, TheLogViewerGoesWithItsInvokerAsTheSceneStarts) {
  // The number is how many of the two roots are left. A reporter of "." is the invoker's own
  // object, so the viewer survives. With both flags off nothing is removed.
  for (const auto& [fields, left] :
       {std::pair<std::string, int>{R"("reporter": "/Viewer")", 0},
        {R"("reporter": "/Viewer", "invokeOnAwake": true, "invokeOnStart": false)", 0},
        {R"("reporter": ".", "invokeOnAwake": true)", 1},
        {R"("reporter": "/Viewer", "invokeOnStart": false)", 2}}) {
    Play(R"([{"name": "Viewer"}, {"components": {"KezLogViewerInvoker": {)" + fields + "}}}]");
    EXPECT_THAT(World::Roots(), SizeIs(left)) << fields;
  }
}

}  // namespace
}  // namespace Kezmo::SceneManagement
