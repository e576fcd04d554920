/*
 * Builds walkable meshes from small scenes and asks Navigation for paths and nearest points on
 * them. PlayYard writes the scene as text: a parent with the NavigationSurface, a floor and any
 * extra boxes as its children. The expected places follow from the size of the boxes and from the
 * clearance that the mesh keeps from walls.
 */
#include "runtime/navigation/navigation.h"

#include <cmath>

#include "runtime/graphics/types.h"
#include "runtime/navigation/navigation_surface.h"
#include "runtime/navigation/types.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P3(IsAbout, x, y, z, "") {
  *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
  // The mesh only approximates the outlines of the boxes, so positions may be 0.4 off, but heights
  // have to be closer.
  return glm::distance(arg, Vector3(x, y, z)) < 0.4f && std::abs(arg.y - y) < 0.1f;
}

class NavigationTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterNavigationTypes(types);
  }

  static std::string Block(std::string_view placing, std::string_view area = "") {
    // Each block starts with a comma, so blocks can be joined with + and appended to a list.
    // Doubled braces are how fmt writes a single one.
    return fmt::format(R"(, {{{}, "components": {{"MeshRenderer": {{"mesh": {{"shape": "Box"}}}},
                                                 "NavigationArea": {{{}}}}}}})",
                       placing, area);
  }

  /// A floor from -10 to 10 at height 0, with some blocks.
  void PlayYard(const std::string& blocks = "", std::string_view settings = "") {
    // The empty object at the head of the children gives the floor's leading comma something to
    // follow. The floor is 1 thick around y = -0.5, so its top is at 0.
    Play(fmt::format(
        R"([{{"name": "Yard", "components": {{"NavigationSurface": {{"settings": {{{}}}}}}},
                           "children": [{{}}{}{}]}}])",
        settings, Block(R"("position": [0, -0.5, 0], "scale": [20, 1, 20])"), blocks));
  }
};

TEST_F(NavigationTest, APathRoundAWallTurnsAtItsNearerEnd) {
  // The wall spans x from -7 to 3 and z from -2 to 2. The path takes the end at 3 and turns at
  // 3.5, half a unit clear of it. The negative width also checks a mirrored box.
  PlayYard(Block(R"("position": [-2, 1.5, 0], "scale": [-10, 3, 4])"));
  const NavigationPath path = Navigation::FindPath({0, 1, -6}, {0, 0, 6});
  EXPECT_TRUE(path.isComplete);
  EXPECT_THAT(path.corners, ElementsAre(IsAbout(0, 0, -6), IsAbout(3.5, 0, -2.5),
                                        IsAbout(3.5, 0, 2.5), IsAbout(0, 0, 6)));
  EXPECT_THAT(Navigation::FindPath({5, 0, -6}, {5, 0, 6}).corners,
              ElementsAre(IsAbout(5, 0, -6), IsAbout(5, 0, 6)));
}

TEST_F(NavigationTest, WhatLiesAcrossTheYardDecidesWhetherAPathGetsThrough) {
  const struct {
    const char* placing;
    const char* area;
    int mask;
    bool getsThrough;
  } cases[] = {
      {R"("position": [0, 0, 0], "scale": [20, 0.4, 2])", "", -1, true},
      {R"("position": [0, 0, 0], "scale": [20, 2, 2])", "", -1, false},
      {R"("position": [0, 3, 0], "scale": [20, 1, 2])", "", -1, true},
      {R"("position": [0, 1.5, 0], "scale": [20, 1, 2])", "", -1, false},
      {R"("position": [0, -0.5, 0], "scale": [20, 1, 2])", R"("isWalkable": false)", -1, false},
      {R"("position": [0, -0.5, 0], "scale": [20, 1, 2])", R"("area": 3)", 9, true},
      {R"("position": [0, -0.5, 0], "scale": [20, 1, 2])", R"("area": 3)", 1, false},
  };
  // A top at 0.2 can be stepped onto, one at 1 can't. A bottom at 2.5 leaves room to walk beneath,
  // one at 1 doesn't. Area 3 is bit 3 of the mask, so 9 = 1 + 8 lets a path over both floor and
  // strip, while 1 allows the floor alone.
  for (const auto& [placing, area, mask, getsThrough] : cases) {
    SCOPED_TRACE(std::string(placing) + area);
    PlayYard(Block(placing, area));
    const NavigationPath path = Navigation::FindPath({0, 0, -6}, {0, 0, 6}, mask);
    EXPECT_EQ(path.isComplete, getsThrough);
    ASSERT_FALSE(path.corners.empty());
    // A blocked path still leads as far as it can, to just before the strip that begins at z = -1.
    EXPECT_NEAR(path.corners.back().z, getsThrough ? 6 : -1.4f, 0.5f);
  }
}

TEST_F(NavigationTest, TheNearestPointLiesWithinASphereAndOnTheWantedAreas) {
  PlayYard(Block(R"("position": [0, 5, 0], "scale": [6, 10, 6])") +
           Block(R"("position": [7, -0.5, 7], "scale": [4, 1, 4])", R"("area": 2)"));

  const NavigationHit above = Navigation::NearestPoint({-6, 0.8f, 0}, 1).value();
  EXPECT_THAT(above.position, IsAbout(-6, 0, 0));
  EXPECT_NEAR(above.distance, 0.8f, 0.02f);
  EXPECT_GT(above.normal.y, 0.99f);
  EXPECT_EQ(above.mask, 1);

  // The point is inside the block, which ends at x = 3. The nearest floor is 2.5 away, including
  // the clearance.
  EXPECT_THAT(Navigation::NearestPoint({1, 0, 0}, 4).value().position, IsAbout(3.5, 0, 0));
  // Mask 4 is the bit of area 2, so the search passes over the nearer floor to the patch that
  // begins at x = 5.
  const NavigationHit patch = Navigation::NearestPoint({-6, 0, 7}, INFINITY, 4).value();
  EXPECT_THAT(patch.position, IsAbout(5, 0, 7));
  EXPECT_EQ(patch.mask, 4);

  // The floor's edge is only 0.82 away, but the mesh stops short of it, and from there the
  // distance is more than 1.
  EXPECT_FALSE(Navigation::NearestPoint({-10.2f, 0.8f, 0}, 1));
  EXPECT_FALSE(Navigation::NearestPoint({NAN, 0, 0}, 1));
  EXPECT_FALSE(Navigation::NearestPoint({-6, 0, 0}, -1));
  EXPECT_TRUE(Navigation::FindPath({-6, 0, 0}, {50, 0, 0}).corners.empty());
}

TEST_F(NavigationTest, WithNoRunningSurfaceNothingIsFound) {
  EXPECT_FALSE(Navigation::NearestPoint({}, 100));
  Make<NavigationSurface>();
  EXPECT_TRUE(Navigation::FindPath({}, kRight).corners.empty());

  PlayYard();
  On<NavigationSurface>("Yard")->SetEnabled(false);
  EXPECT_FALSE(Navigation::NearestPoint({}, 100));
  // The yard moves while its surface is off, so the mesh must be at the new height once it is on
  // again.
  On<Transform>("Yard")->MoveBy(kUp);
  On<NavigationSurface>("Yard")->SetEnabled(true);
  EXPECT_THAT(Navigation::NearestPoint({}, 100).value().position, IsAbout(0, 1, 0));
}

TEST_F(NavigationTest, WhatGivesNoMeshIsLoggedOnce) {
  const struct {
    std::string blocks;
    const char* settings;
    const char* complaint;
  } cases[] = {
      {"", R"("cellSize": 0)", "cellSize"},
      {Block(R"("scale": 1)", R"("area": 16)"), "", "area"},
      {Block(R"("scale": 1e5)"), "", "too large"},
  };
  for (const auto& [blocks, settings, complaint] : cases) {
    PlayYard(blocks, settings);
    EXPECT_FALSE(Navigation::NearestPoint({}, 5));
    // Exactly one message is allowed, although the surface stays unusable while it is queried.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace Runtime
