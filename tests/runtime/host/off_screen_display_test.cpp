/*
 * Draws small scenes into memory through an OffScreenDisplay and checks the colours that come out.
 * The fixture hands its display to the run, then plays a scene with a camera, a sun and a plain
 * blue sky on a square screen. A test places shapes or changes a material, a light or the sky,
 * calls Draw, and reads the result with At for one point or ShareOf for the whole picture. Both
 * read the last drawn picture, so a change shows up only after another Draw.
 */
#include "runtime/host/off_screen_display.h"

#include "runtime/graphics/debug_shapes.h"
#include "runtime/graphics/drawing.h"
#include "runtime/graphics/lights/point_light.h"
#include "runtime/graphics/lights/sky.h"
#include "runtime/graphics/pictures/texture.h"
#include "runtime/graphics/renderers/line_renderer.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/graphics/types.h"
#include "runtime/world/assets.h"
#include "runtime/world/screen.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

// The tolerance holds for the whole colour at once, so small errors add up: 0.02 off in two
// channels is a distance of 0.028 and passes, in three it is 0.035 and fails.
MATCHER_P(Is, expected, "") {
  *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
  return glm::distance(arg.ToVector(), Color(expected).ToVector()) < 0.03f;
}

/// The camera sees a square from -5 to 5 in the plane z = 0, before a blue sky.
class OffScreenDisplayTest : public Testing::ApplicationTest {
 protected:
  // Ten pixels to a world unit. The step of 0.1 in ShareOf is the width of one such pixel, so the
  // two have to change together.
  static constexpr int kSide = 100;

  void RegisterTypes(TypeRegistry& types) override { RegisterGraphicsTypes(types); }
  // The test keeps its own pointer to the display, through which it asks for frames and reads the
  // picture.
  void ProvideOutsideWorld() override { Run::Provide<Display>(display); }

  void SetUp() override {
    // At a distance of 5, a view of 90 degrees reaches 5 * tan(45) = 5 units up and down. The sun,
    // turned by 45 degrees, shines to the right and into the picture at once, so a shadow moves
    // right by as much as it travels in depth.
    Play(R"([
      {"position": [0, 0, -5], "components": {"Camera": {"fieldOfView": 90}}},
      {"rotation": [0, 45, 0], "components": {"Sun": {"shadowDistance": 16}}},
      {"name": "Sky",
       "components": {"Sky": {"top": "#0000FF", "horizon": "#0000FF", "bottom": "#0000FF"}}}
    ])");
    // The square shape makes the view as wide as it is high, which At relies on.
    Screen::Current().size = Vector2(kSide);
  }

  static Ref<MeshRenderer> Place(Shape shape, Vector3 position, Vector3 size, Color color) {
    const Ref<MeshRenderer> renderer = Make<MeshRenderer>();
    renderer->SetMesh(Assets::Create<Mesh>());
    renderer->GetMesh()->shape = shape;
    renderer->GetTransform().SetPosition(position);
    renderer->GetTransform().SetLocalScale(size);
    renderer->OwnMaterial()->SetColor(color);
    return renderer;
  }

  // Without light a pixel shows the material's own colour, so tests can compare it with a known
  // value.
  static Ref<MeshRenderer> PlaceUnlit(Vector3 position, Vector3 size, Color color) {
    const Ref<MeshRenderer> renderer = Place(Shape::Quad, position, size, color);
    renderer->OwnMaterial()->lit = false;
    return renderer;
  }

  void Draw() {
    display->RequestFrame();
    Step();
  }

  /// The pixel that shows that point of the plane z = 0.
  Color At(float x, float y) const {
    // Point (2, -3) becomes pixel (70, 20), whose bytes start at 4 * (20 * 100 + 70) = 8280. Row 0
    // is the bottom of the view. Both coordinates must stay below 5, since 5 itself gives pixel
    // 100, which is past the end of the row.
    const Vector2Int pixel = (Vector2(x, y) + 5.0f) * (kSide / 10.0f);
    const std::uint8_t* bytes = &display->Picture().pixels[4 * (pixel.y * kSide + pixel.x)];
    return Color::FromVector(Vector4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f);
  }

  /// The share of the picture's pixels that pass `test`.
  float ShareOf(const auto& test) const {
    int count = 0;
    // Starting half a pixel inside the edge samples pixel centres, so the rounding of a hundred
    // additions can't skip a pixel or count one twice.
    for (float y = -4.95f; y < 5; y += 0.1f) {
      for (float x = -4.95f; x < 5; x += 0.1f) count += test(At(x, y));
    }
    return static_cast<float>(count) / (kSide * kSide);
  }

  std::shared_ptr<OffScreenDisplay> display = std::make_shared<OffScreenDisplay>();
};

TEST_F(OffScreenDisplayTest, APointLightColoursWhatIsWithinItsRange) {
  Place(Shape::Quad, {}, Vector3(10), {0.4f, 0.4f, 0.4f});
  Draw();
  const Color plain = At(2, 2);
  const Ref<PointLight> light = Make<PointLight>();
  light->color = Colors::kRed;
  light->range = 3;
  // The light is about 4 units from (-2, 2), beyond its range of 3, so that point has to keep its
  // plain colour.
  light->GetTransform().SetPosition({2, 2, -0.5f});
  Draw();
  EXPECT_GT(At(2, 2).r, plain.r + 0.2f);
  EXPECT_NEAR(At(2, 2).g, plain.g, 0.01f);
  EXPECT_THAT(At(-2, 2), Is(plain));
}

TEST_F(OffScreenDisplayTest, RightIsRightNearHidesFarAndMirroredThingsShowTheirFront) {
  PlaceUnlit({3, 3, 0}, Vector3(2), Colors::kRed);
  // Placed later but slightly farther away, and larger: it must show around the red quad, as at x
  // = 1.5, and not over it.
  PlaceUnlit({3, 3, 0.1f}, Vector3(4), Colors::kWhite);
  // A negative width mirrors the quad, which reverses the winding of its triangles, yet it has to
  // stay visible.
  PlaceUnlit({-3, -3, 0}, {-2, 2, 2}, Colors::kGreen);
  // Half a turn shows the camera the back of the quad, which isn't drawn, so the sky is expected
  // there.
  PlaceUnlit({3, -3, 0}, Vector3(2), Colors::kGreen)->GetTransform().SetEulerAngles({0, 180, 0});
  Draw();

  EXPECT_THAT(At(3, 3), Is(Colors::kRed));
  EXPECT_THAT(At(1.5f, 3), Is(Colors::kWhite));
  EXPECT_THAT(At(-3, -3), Is(Colors::kGreen));
  EXPECT_THAT(At(3, -3), Is(Colors::kBlue));
  // Nothing stands in this corner. A picture flipped left to right would show red here.
  EXPECT_THAT(At(-3, 3), Is(Colors::kBlue));
}

TEST_F(OffScreenDisplayTest, EdgesAreSmooth) {
  // The right edge lies at 0.05 + 1 = 1.05, the middle of the pixel from 1.0 to 1.1, so that pixel
  // is half red and half sky.
  PlaceUnlit({0.05f, 0, 0}, Vector3(2), Colors::kRed);
  Draw();
  EXPECT_THAT(At(1.05f, 0), Is(Color{0.5f, 0, 0.5f}));
}

TEST_F(OffScreenDisplayTest, ShadowsFallAwayFromTheSunAndNowhereElse) {
  // The box is 1 deep around z = 0.5, which puts its front face in the plane z = 0 that At reads.
  const Ref<Material> wall =
      Place(Shape::Box, {0, 0, 0.5f}, {10, 10, 1}, Color{0.8f, 0.8f, 0.8f})->OwnMaterial();
  // Gloss and rim light vary with the angle of view. Without them the sunlit wall has one even
  // colour to compare with.
  wall->gloss = wall->rim = 0;
  const Ref<Material> ball =
      Place(Shape::Sphere, {0, 0, -2}, Vector3(1), Colors::kRed)->OwnMaterial();
  Draw();

  const Color sunlit = At(-2, 0);
  // The ball hangs 2 in front of the wall, so its shadow lands 2 to the right of it.
  EXPECT_LT(At(2, 0).g, sunlit.g - 0.15f);
  EXPECT_GT(At(-0.5f, 0).r, At(0.6f, 0).r + 0.1f);
  // This row is clear of the ball and its shadow, so a wall that cast stray shadows on itself
  // would fail here.
  for (float x = -4.5f; x < 4.5f; x += 0.1f) ASSERT_THAT(At(x, 3), Is(sunlit)) << x;

  ball->SetPassEnabled("ShadowCaster", false);
  Draw();
  EXPECT_THAT(At(2, 0), Is(sunlit));
}

TEST_F(OffScreenDisplayTest, ATextureTintsAndABumpMapTurnsSlopesToTheSunEachWithItsOwnTiling) {
  const Ref<Material> wall = Place(Shape::Quad, {}, Vector3(10), {0.8f, 0.8f, 0.8f})->OwnMaterial();
  wall->gloss = wall->rim = 0;
  // One black texel and one white one. Stretched over 10 units each is 5 wide, so x = -2.5 and x =
  // 2.5 are their centres, where neighbouring texels don't mix.
  const auto stripes = Texture::Create({2, 1, {0, 0, 0, 255, 255, 255, 255, 255}});
  Draw();
  const float flat = At(2.5f, 0).g;

  wall->SetTexture("_MainTex", {stripes});
  Draw();
  EXPECT_THAT(At(-2.5f, 0), Is(Colors::kBlack));
  EXPECT_NEAR(At(2.5f, 0).g, flat, 0.02f);

  // A white texture takes the tint away again, so that what differs from `flat` comes from the
  // bump map.
  wall->SetTexture("_MainTex", {Texture::Create({1, 1, {255, 255, 255, 255}})});
  // Ten repeats over 10 units make one per unit. At x = 2.5 black turns to white, a slope that
  // rises to the right and so faces the sun on the left; at x = 2 white turns to black, and the
  // slope faces away.
  wall->SetTexture("_BumpMap", {stripes, Vector2(10)});
  Draw();
  EXPECT_GT(At(2.5f, 0).g, flat + 0.015f);
  EXPECT_LT(At(2, 0).g, flat - 0.015f);
}

TEST_F(OffScreenDisplayTest, BurningCharsASurfaceAndThenEatsHolesWithGlowingRims) {
  const Ref<Material> sheet = PlaceUnlit({}, Vector3(10), Colors::kWhite)->OwnMaterial();
  const auto isWhole = [](Color pixel) { return pixel.g > 0.95f; };
  // Testing red and blue together leaves out both the glowing rims and the blue sky behind the
  // holes.
  const auto isCharred = [](Color pixel) { return std::max(pixel.r, pixel.b) < 0.2f; };
  const auto isGlowing = [](Color pixel) { return pixel.r > 0.6f && pixel.b < 0.2f; };
  const auto isSky = [](Color pixel) { return pixel.b > 0.9f && pixel.r < 0.1f; };
  const auto burn = [&](float amount) {
    sheet->SetFloat("_BurnAmount", amount);
    Draw();
  };

  burn(0);
  EXPECT_EQ(ShareOf(isWhole), 1);
  burn(0.5f);
  EXPECT_GT(ShareOf(isCharred), 0.2f);
  EXPECT_LT(ShareOf(isSky), 0.02f);
  burn(0.85f);
  EXPECT_GT(ShareOf(isGlowing), 0.05f);
  const float eaten = ShareOf(isSky);
  EXPECT_GT(eaten, 0.1f);
  burn(1);
  EXPECT_GT(ShareOf(isSky), eaten + 0.2f);
}

TEST_F(OffScreenDisplayTest, SunlightFallsThroughBurntHoles) {
  Place(Shape::Quad, {}, Vector3(10), {0.8f, 0.8f, 0.8f});
  // Out of sight, between the sun and the wall.
  const Ref<Material> blind = Place(Shape::Quad, {-6, 0, -6}, Vector3(6), {})->OwnMaterial();
  Draw();
  const float sunlit = At(4.5f, 4.5f).g;
  const auto isShaded = [&](Color pixel) { return pixel.g < sunlit - 0.1f; };
  const float shaded = ShareOf(isShaded);
  // The blind is 6 in front of the wall, so its shadow moves 6 to the right and covers -3 to 3
  // both ways, about 0.36 of the picture. The corner read for `sunlit` lies outside it.
  ASSERT_GT(shaded, 0.25f);

  blind->SetFloat("_BurnAmount", 1);
  Draw();
  EXPECT_LT(ShareOf(isShaded), shaded * 0.7f);
  // Even a fully burnt blind leaves some shade, so the holes must let light through without the
  // whole shadow vanishing.
  EXPECT_GT(ShareOf(isShaded), shaded * 0.1f);
}

TEST_F(OffScreenDisplayTest, BlendFloatsDriveTheDrawing) {
  PlaceUnlit({0, 0, 1}, Vector3(4), {0, 0.5f, 0.5f});
  const Ref<Material> front = PlaceUnlit({}, Vector3(2), {1, 0.5f, 0, 0.5f})->OwnMaterial();
  // Blending mixes with what is already drawn, so the quad behind has to come first.
  front->SetRenderQueue(3000);

  struct Case {
    float source, destination;
    bool premultiplies;
    Color expected;
  };
  // The front is {1, 0.5, 0} at half opacity, the back {0, 0.5, 0.5}. The second row takes half of
  // each: {0.5, 0.5, 0.25}. The third gets the same by scaling the front by its alpha beforehand,
  // the fourth adds both, and the last multiplies them: 0.5 * 0.5 = 0.25 green.
  for (const Case& row : std::vector<Case>{{1, 0, false, {1, 0.5f, 0}},
                                           {5, 10, false, {0.5f, 0.5f, 0.25f}},
                                           {1, 10, true, {0.5f, 0.5f, 0.25f}},
                                           {1, 1, false, {1, 1, 0.5f}},
                                           {2, 0, false, {0, 0.25f, 0}}}) {
    front->SetFloat("_SrcBlend", row.source);
    front->SetFloat("_DstBlend", row.destination);
    front->SetKeyword("_ALPHAPREMULTIPLY_ON", row.premultiplies);
    Draw();
    EXPECT_THAT(At(0, 0), Is(row.expected)) << row.source << ", " << row.destination;
  }
}

TEST_F(OffScreenDisplayTest, FogFadesThingsIntoTheSkyGradient) {
  const Ref<Sky> sky = On<Sky>("Sky");
  sky->top = Colors::kGreen;
  sky->bottom = Colors::kBlack;
  sky->fogStart = 0;
  sky->fogEnd = 10;
  PlaceUnlit({3, 0, 0}, {2, 10, 1}, Colors::kRed);
  Draw();

  EXPECT_THAT(At(0, 4.5f), Is(Colors::kGreen));
  EXPECT_THAT(At(0, 0), Is(Colors::kBlue));
  EXPECT_THAT(At(0, -4.5f), Is(Colors::kBlack));
  // The quad is at a depth of 5, halfway through the fog from 0 to 10, so it is half red and half
  // the green of the sky behind it.
  EXPECT_THAT(At(3, 4.5f), Is(Color{0.5f, 0.5f, 0}));
}

TEST_F(OffScreenDisplayTest, OverlayShowsAChangedBitmapAndWhatIsGoneIsFreed) {
  auto bitmap = std::make_shared<Bitmap>(Bitmap{1, 1, {255, 0, 0, 255}});
  // The lambda holds the pointer by reference, so it sees the later reset and then adds no patch.
  Drawing::AddOverlay([&](std::vector<Patch>& patches) {
    if (!bitmap) return;
    // The corners are in pixels: 50 of 100 each way cover the lower left quarter, from -5 to 0 in
    // the world.
    patches.push_back(
        {.bitmap = bitmap, .corners = {{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}}}});
  });
  const Ref<MeshRenderer> behind = PlaceUnlit({}, Vector3(10), Colors::kWhite);
  Draw();
  EXPECT_THAT(At(-3, -3), Is(Colors::kRed));
  EXPECT_THAT(At(-3, 3), Is(Colors::kWhite));

  *bitmap = {1, 1, {0, 255, 0, 255}, 1};
  Draw();
  EXPECT_THAT(At(-3, -3), Is(Colors::kGreen));
  // One upload for the quad's mesh and one for the bitmap: the new content took the place of the
  // old.
  EXPECT_EQ(display->UploadCount(), 2);

  bitmap.reset();
  behind->GetMesh()->Destroy();
  Draw();
  EXPECT_EQ(display->UploadCount(), 0);
}

// Each hook draws on its own side, so a pixel tells which of them ran.
class Marker : public Component {
 public:
  void OnDrawDebug() override { DebugShapes::Box({-3, 0, 0}, {2, 2, 0}, Colors::kBlack); }
  void OnDrawDebugSelected() override { DebugShapes::Sphere({3, 0, 0}, 1, Colors::kBlack); }
};

TEST_F(OffScreenDisplayTest, LinesShowAlwaysAndDebugShapesOnlyWhenSwitchedOn) {
  Make<Marker>();
  const Ref<LineRenderer> line = Make<LineRenderer>();
  // The line bends at (4, 3), and the test reads one point on each of its two parts.
  line->points = {{-4, 3, 0}, {4, 3, 0}, {4, -3, 0}};
  line->width = 0.6f;

  for (const bool on : {false, true}) {
    DebugShapes::SetEnabled(on);
    Draw();
    EXPECT_THAT(At(0, 3), Is(Colors::kWhite));
    EXPECT_THAT(At(4, -2), Is(Colors::kWhite));
    EXPECT_THAT(At(-3, 0), Is(on ? Colors::kBlack : Colors::kBlue));
    EXPECT_THAT(At(3, 0), Is(on ? Colors::kBlack : Colors::kBlue));
  }
}

class Rail : public Component {
 public:
  // The line ends far behind the camera at z = -5. Points behind the eye have no sensible
  // projection, so the line must be cut before it is widened.
  void OnDrawDebug() override { DebugShapes::Line({0, -1, 1000}, {0, -1, -1000}, Colors::kBlack); }
};

TEST_F(OffScreenDisplayTest, ADebugLineThatRunsPastTheEyeStaysThin) {
  Make<Rail>();
  DebugShapes::SetEnabled(true);
  Draw();
  // The rail runs from the middle of the picture to its lower edge, about 50 pixels. One hundredth
  // of the picture is 100 pixels, so it must stay under two pixels wide on average.
  EXPECT_LT(ShareOf([](Color color) { return color.b < 0.5f; }), 0.01f);
}

TEST_F(OffScreenDisplayTest, AScreenOfAnyShapeIsDrawn) {
  PlaceUnlit({}, Vector3(2), Colors::kRed);
  for (const Vector2Int& size : {Vector2Int(1, 1), {2000, 1}, {1, 2000}}) {
    Screen::Current().size = size;
    Draw();
    EXPECT_EQ(Vector2Int(display->Picture().width, display->Picture().height), size);
    // The last byte is the alpha of the last pixel, so the picture is filled to its end and
    // opaque.
    EXPECT_EQ(display->Picture().pixels.back(), 255);
  }
}

}  // namespace
}  // namespace Runtime
