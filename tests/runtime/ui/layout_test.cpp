/*
 * Checks where rectangles land on the screen and which patches the overlay draws for images,
 * sprites and text. Each test shows a scene, then either reads screen rectangles from UiRect or
 * gathers the patches through DrawnPatches, whose order is the drawing order. Expected rectangles
 * are in screen pixels with y pointing up, and are compared with a small tolerance because they
 * pass through scaling and rotation.
 */
#include "runtime/graphics/drawing.h"
#include "runtime/ui/image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/world/screen.h"
#include "tests/runtime/ui/ui_test.h"

namespace Runtime {
namespace {

using LayoutTest = UiTest;

void ExpectNear(Rect actual, Rect expected) {
  EXPECT_LT(glm::distance(actual.Min(), expected.Min()), 0.01f) << actual.x << ", " << actual.y;
  EXPECT_LT(glm::distance(actual.Size(), expected.Size()), 0.01f)
      << actual.width << " x " << actual.height;
}

// Joins the patches of the overlay's draws without sorting them, so a test can check the order as
// well as the content.
std::vector<Patch> DrawnPatches() {
  std::vector<Patch> patches;
  for (const PatchDraw& draw : Drawing::Gather().overlay) {
    patches.insert(patches.end(), draw.patches.begin(), draw.patches.end());
  }
  return patches;
}

// Takes corners 0 and 2 as opposite ends of the diagonal, which gives the right area only for a
// patch that is not rotated.
Rect AreaOf(const Patch& patch) {
  const Vector3 size = patch.corners[2] - patch.corners[0];
  return {patch.corners[0].x, patch.corners[0].y, size.x, size.y};
}

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsOnAScreenOfAnyShape) {
  Show(R"({"components": {"UiRect": {"stretch": [1, 1], "maxSize": [720, 0]}}, "children": [
    {"name": "Corner", "components": {"UiRect":
      {"anchor": [1, 1], "pivot": [1, 1], "offset": [-10, -20], "size": [100, 50]}}}]})");
  // The scale is the smaller of width / 540 and height / 960. For 360 x 480 that is 0.5, so the
  // right edge is 360 - 5 = 355 and the left one 355 - 50 = 305. At 2000 x 960 the scale is 1 and
  // the parent stops at a width of 720 around the centre, so its right edge is 1360 and the box
  // starts at 1360 - 10 - 100 = 1250.
  const std::pair<Vector2, Rect> cases[] = {
      {{540, 960}, {430, 890, 100, 50}},
      {{1080, 2520}, {860, 2380, 200, 100}},
      {{360, 480}, {305, 445, 50, 25}},
      {{2000, 960}, {1250, 890, 100, 50}},
  };
  for (const auto& [screen, expected] : cases) {
    Screen::Current().size = screen;
    ExpectNear(On<UiRect>("Corner")->ScreenRect(), expected);
  }
}

TEST_F(LayoutTest, TransformsOnTheCanvasApplyAboutThePivotAndThoseAboveItDoNot) {
  Play(R"([{"position": [50, 50, 50], "scale": 3, "children": [{"components": {"Canvas": {}},
    "children": [{"position": [10, 0, 0], "rotation": [0, 0, 90], "scale": 2, "children": [
      {"name": "Box", "components": {"UiRect": {"pivot": [0, 0], "size": [30, 10]}}}]}]}]}])");
  const Ref<UiRect> box = On<UiRect>("Box");
  // The pivot sits at 270 + 10 = 280, as the object above the canvas adds nothing. The quarter
  // turn points the doubled width of 60 upwards and the doubled height of 20 to the left, so x
  // runs from 260 to 280.
  ExpectNear(box->ScreenRect(), {260, 480, 20, 60});
  box->SetScreenPosition({100, 200});
  ExpectNear(box->ScreenRect(), {80, 200, 20, 60});
}

TEST_F(LayoutTest, CornerOffsetsCountFromTheStretchedArea) {
  Show(R"({"name": "Panel", "position": [7, 7, 0],
           "components": {"UiRect": {"stretch": [1, 1], "size": [5, 5]}}})");
  // The corner offsets replace the position and size given in the scene: on 540 x 960 the area
  // runs from (10, 20) to (510, 960).
  On<UiRect>("Panel")->SetCornerOffsets({10, 20}, {-30, 0});
  ExpectNear(On<UiRect>("Panel")->ScreenRect(), {10, 20, 500, 940});
}

TEST_F(LayoutTest, DrawingFollowsSortingOrderThenHierarchyAndGroupsMultiplyAlpha) {
  Show(R"({"components": {"Canvas": {"sortingOrder": 1}, "Image": {"color": [0, 0, 1]}}},
    {"components": {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": [1, 0, 0]}}, "children": [
      {"components": {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": [0, 1, 0]}}},
      {"components": {"Image": {"enabled": false}}},
      {"active": false, "components": {"Image": {}}}]})");
  // Blue comes first in the scene but last here because of its sorting order. Green lies in two
  // groups, so its alpha is 0.5 * 0.5 = 0.25. The disabled image and the inactive object add no
  // patch.
  std::vector<Color> colors;
  for (const Patch& patch : DrawnPatches()) colors.push_back(patch.color);
  EXPECT_THAT(colors,
              testing::ElementsAre(Color{1, 0, 0, 0.5f}, Color{0, 1, 0, 0.25f}, Colors::kBlue));
}

TEST_F(LayoutTest, ASpritesBorderKeepsItsSizeAndAFillCutsItOff) {
  Show(R"({"name": "Bar", "components": {"UiRect": {"anchor": [0, 0], "pivot": [0, 0],
    "size": [200, 40]}, "Image": {"sprite": {"texture": {"size": [30, 30]},
    "border": [10, 0, 10, 0]}}}})");
  const std::vector<Patch> whole = DrawnPatches();
  ASSERT_EQ(whole.size(), 3u);
  ExpectNear(AreaOf(whole[1]), {10, 0, 180, 40});

  // Half of 200 cuts at x = 100, so the right border vanishes and the middle keeps 90 of its 180
  // pixels. Its texture range must halve as well, or the picture would be squeezed instead of cut.
  On<Image>("Bar")->fillAmount = 0.5f;
  const std::vector<Patch> half = DrawnPatches();
  ASSERT_EQ(half.size(), 2u);
  ExpectNear(AreaOf(half[1]), {10, 0, 90, 40});
  EXPECT_FLOAT_EQ(half[1].uvs[1].x, (whole[1].uvs[0].x + whole[1].uvs[1].x) / 2);
}

TEST_F(LayoutTest, SpritesBoxesAndTextShareOneDrawCall) {
  // The label needs font files, so they must be in the content folder before the scene is shown.
  std::filesystem::copy(Testing::ShippedContent() / "fonts", contentFolder / "fonts");
  Show(R"({"components": {"Image": {}, "Label": {"text": "<u>Play</u>", "outline": 0.1}}},
    {"components": {"Image": {"cornerRadius": 20}}},
    {"components": {"Image": {"sprite": {"texture": {"size": [64, 64], "layers": [{}]}}}}})");
  EXPECT_EQ(Drawing::Gather().overlay.size(), 1u);
}

}  // namespace
}  // namespace Runtime
