/*
 * Builds small scenes and checks the draw lists that Drawing::Gather makes of them, along with
 * materials and the camera's projection. Place puts down a renderer that shares one box mesh, with
 * either a solid or an alpha-blended material, and Depths reads back the z of the instances, which
 * identifies them and shows their order. The lists are inspected as data.
 */
#include "runtime/graphics/drawing.h"

#include <cmath>
#include <limits>
#include <utility>

#include "runtime/graphics/cameras/camera.h"
#include "runtime/graphics/frame/display.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/graphics/types.h"
#include "runtime/world/assets.h"
#include "runtime/world/screen.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

using ::testing::ElementsAre;

class DrawingTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterGraphicsTypes(types); }

  void SetUp() override {
    Launch();
    camera = Make<Camera>();
    mesh = Assets::Create<Mesh>();
    mesh->shape = Shape::Box;
    solid = Assets::Create<Material>();
    glass = Assets::Create<Material>();
    glass->blend = Material::Blend::Alpha;
  }

  Ref<MeshRenderer> Place(Ref<Material> material, Vector3 position) {
    const Ref<MeshRenderer> renderer = Make<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetMaterial(material);
    renderer->GetTransform().SetPosition(position);
    return renderer;
  }

  static std::vector<float> Depths(const MeshDraw& draw) {
    std::vector<float> depths;
    // The fourth column of the matrix holds the position.
    for (const MeshInstance& instance : draw.instances) depths.push_back(instance.matrix[3].z);
    return depths;
  }

  Ref<Camera> camera;
  Ref<Mesh> mesh;
  Ref<Material> solid;
  Ref<Material> glass;
};

TEST_F(DrawingTest, WhatCanBeSeenOfOneMeshIsOneDrawCallNearestFirst) {
  Place(solid, {0, 0, 9});
  // Its own material differs in color, yet it joins the same draw, as the color goes with the
  // instance.
  Place(solid, {0, 0, 5})->OwnMaterial()->SetColor(Colors::kRed);
  Place(solid, {0, 0, 7});
  Place(solid, {0, 0, 6})->SetEnabled(false);
  Place(solid, {0, 0, 8})->GetObject().SetActive(false);
  Place(solid, {0, 0, 200});
  // Out of view to the left, but its shadow may fall into view, so it is missing from the opaque
  // list and present among the shadow casters.
  Place(solid, {-6, 0, 4});

  const DrawList list = Drawing::Gather();
  ASSERT_EQ(list.DrawCallCount(), 3);
  EXPECT_THAT(Depths(list.opaque[0]), ElementsAre(5, 7, 9));
  EXPECT_EQ(list.opaque[0].instances[0].color, Colors::kRed);
  // Casters stay in the order in which they were placed, as nearest first is asked of the opaque
  // list.
  EXPECT_THAT(Depths(list.shadowCasters[0]), ElementsAre(9, 5, 7, 4));
}

TEST_F(DrawingTest, TransparentThingsGoByQueueAndThenFarthestFirst) {
  Place(glass, {0, 0, 5});
  // The farthest, so distance alone would put it first; its higher queue puts it last.
  Place(glass, {0, 0, 20})->OwnMaterial()->SetRenderQueue(3001);
  Place(glass, {0, 0, 9});

  const DrawList list = Drawing::Gather();
  ASSERT_EQ(list.transparent.size(), 1u);
  EXPECT_THAT(Depths(std::get<MeshDraw>(list.transparent[0])), ElementsAre(9, 5, 20));
  // Alpha-blended things cast no shadow.
  EXPECT_TRUE(list.shadowCasters.empty());
}

TEST_F(DrawingTest, ShadowMapMovesInWholeTexels) {
  const auto texelOfOrigin = [] {
    // Column 3 is where the world's origin lands in clip space. Clip space runs from -1 to 1
    // across the map, so half the map's size turns it into texels.
    return Vector2(Drawing::Gather().shadowMap.worldToClip[3]) * (ShadowMap::kSize / 2.0f);
  };
  const Vector2 before = texelOfOrigin();
  // Uneven numbers, so that a map which simply followed the camera would land between texels and
  // make shadow edges crawl.
  camera->GetTransform().SetPosition({0.37f, 0, 12.345f});
  camera->GetTransform().SetEulerAngles({20, 7, 0});

  const Vector2 moved = texelOfOrigin() - before;
  // A map that didn't move at all would pass the next check, so movement is required first.
  EXPECT_GT(glm::length(moved), 1);
  EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.01f);
}

TEST_F(DrawingTest, OwnMaterialIsMadeOnceAndGoesWithItsUse) {
  const Ref<MeshRenderer> renderer = Place(glass, {});
  const Ref<Material> first = renderer->OwnMaterial();
  // Changes the copy alone; the shared glass keeps its alpha of 1.
  first->SetAlpha(0.5f);
  EXPECT_EQ(renderer->OwnMaterial(), first);
  EXPECT_EQ(first->GetSurface(), glass->GetSurface());
  EXPECT_EQ(glass->Alpha(), 1);

  // Another material replaces the copy and destroys it, so the reference turns false.
  renderer->SetMaterial(solid);
  EXPECT_FALSE(first);
  const Ref<Material> second = renderer->OwnMaterial();
  renderer->GetObject().Destroy();
  Step();
  EXPECT_FALSE(second);
  // The renderer takes its copy with it but not the material it shares.
  EXPECT_TRUE(solid);
}

TEST_F(DrawingTest, BlendFloatsCutTowardsZeroAndNaNIsZero) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Factors are set as floats and read back as integers: 5.9 gives 5, and what no int can hold
  // goes to the nearest limit. The lowest int is written as -kMost - 1 because its positive
  // counterpart doesn't exist.
  for (const auto& [number, factor] :
       {std::pair{5.9f, 5}, {NAN, 0}, {INFINITY, kMost}, {-INFINITY, -kMost - 1}, {3e9f, kMost}}) {
    solid->SetFloat("_SrcBlend", number);
    solid->SetFloat("_DstBlend", number);
    const Surface surface = solid->GetSurface();
    EXPECT_EQ(surface.source, static_cast<BlendFactor>(factor)) << number;
    EXPECT_EQ(surface.destination, static_cast<BlendFactor>(factor)) << number;
  }
}

TEST_F(DrawingTest, CameraProjectsBothWaysAndLosesNoWidthOnNarrowScreens) {
  camera->fieldOfView = 90;
  camera->GetTransform().SetPosition({1, 0, 0});
  // Seen from the camera this is (9, 4, 16). At 90 degrees the view is as high to each side as it
  // is deep, so y is 4 / 16 = 0.25 up from the middle: 600 of 960. X is 9 / 16, exactly the edge
  // at 540 by 960.
  const Vector3 onRightEdge(10, 4, 16);
  // The taller screen keeps the point on its right edge and shows more above and below, which
  // moves y to 750. The wide one keeps the height and shows more at the sides.
  for (const auto& [screen, expected] : {std::pair(Vector2(540, 960), Vector2(540, 600)),
                                         {{540, 1260}, {540, 750}},
                                         {{1920, 960}, {1230, 600}}}) {
    Screen::Current().size = screen;
    EXPECT_LT(glm::distance(camera->WorldToScreen(onRightEdge), Vector3(expected, 16)), 0.01f);
    // The way back: a ray through the projected point must lead to the point itself.
    const Ray ray = camera->ScreenToRay(expected);
    EXPECT_LT(glm::distance(ray.direction, Normalized(onRightEdge - ray.origin)), 1e-4f);
  }
}

}  // namespace
}  // namespace Runtime
