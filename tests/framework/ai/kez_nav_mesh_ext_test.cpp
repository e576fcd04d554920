/*
 * Builds a floor and four named objects, then checks which items lie near enough to the navigation
 * mesh and in what order they come back. One search keeps the input order, the other goes by
 * distance from a given point. The later tests pin down when the work happens: nothing is read
 * until a result is walked, and each new walk sorts and samples again.
 */
#include "framework/ai/kez_nav_mesh_ext.h"

#include "runtime/base/errors.h"
#include "runtime/graphics/types.h"
#include "runtime/navigation/types.h"
#include "tests/support/application_test.h"

namespace Kezmo::AI::Extensions::KezNavMeshExt {
namespace {

using namespace Runtime;

class NavMeshExtTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterNavigationTypes(types);
  }

  void SetUp() override {
    // The box is 1 high and centred at -0.5, so its walkable top lies at height 0 and each
    // object's y is its height above the mesh.
    Play(R"([{"position": [0, -0.5, 0], "scale": [20, 1, 20],
              "components": {"NavigationSurface": {}, "MeshRenderer": {"mesh": {"shape": "Box"}}}},
             {"name": "A", "position": [0, 3, 0]}, {"name": "B", "position": [8, 0, 0]},
             {"name": "C", "position": [4, 0.5, 0]}, {"name": "D", "position": [-4, 0.5, 0]}])");
    for (const char* name : {"A", "B", "C", "D"}) objects.push_back(World::FindObject(name));
  }

  static std::string NamesIn(auto&& samples) {
    std::string names;
    for (const auto& [item, hit] : samples) names += item->LogName();
    return names;
  }

  std::vector<Ref<SceneObject>> objects;
};

TEST_F(NavMeshExtTest, ItemsNearTheMeshComeInTheirOrderOrNearestFirst) {
  // A hangs 3 above the floor, beyond the default range but within the 4 of the next call.
  EXPECT_EQ(NamesIn(FindSamplePoints(objects)), "BCD");
  EXPECT_EQ(NamesIn(FindSamplePoints(objects, 4)), "ABCD");
  EXPECT_EQ(NamesIn(FindSamplePoints(objects, 4, /*areaMask=*/2)), "");
  EXPECT_EQ(NamesIn(FindSoClosestSamplePoints(objects, {})), "CDB");
  // Distance runs from the item itself, not from its point on the mesh: A is 12 away, B the root
  // of 145, so A comes just ahead. C and D tie and keep their listed order.
  EXPECT_EQ(NamesIn(FindSoClosestSamplePoints(objects, {0, -9, 0}, 4)), "CDAB");

  const std::vector<Ref<Transform>> transforms{On<Transform>("D"), On<Transform>("C")};
  EXPECT_EQ(NamesIn(FindSoClosestSamplePoints(transforms, {})), "DC");
  EXPECT_EQ(NamesIn(FindSamplePoints(std::vector<Ref<Component>>())), "");

  auto points = FindSoClosestSamplePoints(std::vector<Vector3>{{5, 0, 0}, {1, 0.5f, 0}}, {});
  EXPECT_EQ(points.begin()->first, Vector3(1, 0.5f, 0));
  EXPECT_NEAR(points.begin()->second.distance, 0.5f, 0.02f);
}

TEST_F(NavMeshExtTest, TakingTheFirstResultReadsNoFurther) {
  int reads = 0;
  auto samples = FindSamplePositions(objects | std::views::transform([&](Ref<SceneObject> object) {
                                       ++reads;
                                       return object->GetTransform().Position();
                                     }));
  EXPECT_EQ(reads, 0);
  for (const auto& [point, hit] : samples | std::views::take(1)) EXPECT_EQ(point.x, 8);
  // A is read and rejected, B is read and accepted, and the walk stops before C.
  EXPECT_EQ(reads, 2);
}

TEST_F(NavMeshExtTest, AnItemIsSampledAsItIsWhenReachedAndEachWalkStartsOver) {
  auto samples = FindSoClosestSamplePoints(objects, {});
  auto walk = samples.begin();
  EXPECT_EQ(walk->first->Name(), "C");
  // The order was fixed when the walk began, so D still comes second, but its position is sampled
  // on arrival. A new walk sorts afresh: C at about 4, B at 8, D at 9.
  On<Transform>("D")->SetPosition({0, 0, 9});
  EXPECT_NEAR((++walk)->second.position.z, 9, 0.01f);
  EXPECT_EQ(NamesIn(samples), "CBD");

  objects[1]->Destroy();
  Step();
  // B is third in the old walk, which still holds it after its destruction, so reaching it throws.
  EXPECT_THROW(*++walk, NullReferenceError);
}

}  // namespace
}  // namespace Kezmo::AI::Extensions::KezNavMeshExt
