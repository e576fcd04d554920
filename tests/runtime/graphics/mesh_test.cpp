/*
 * Writes mesh recipes as JSON content, loads them through Assets and compares the built geometry
 * with volumes, bounds, colours and vertex counts worked out by hand. Load names the recipes
 * Mesh1, Mesh2 and so on within a test, and recipes refer to one another by those names, so adding
 * or moving a load changes what a later "@Mesh" reference means. The last test hands its vertices
 * straight to SetGeometry instead.
 */
#include "runtime/graphics/meshes/mesh.h"

#include <numbers>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/graphics/types.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr float kPi = std::numbers::pi_v<float>;

class MeshTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterGraphicsTypes(types); }

  Ref<Mesh> Load(const std::string& fields) {
    // The number goes up before the load, so a refused recipe uses up its name too; later
    // references and expected file names count on that.
    const std::string path = "Mesh" + std::to_string(++count);
    WriteContent(path, R"({"type": "Mesh", )" + fields + "}");
    return Assets::Load<Mesh>(path);
  }

  int count = 0;
};

/// Right only for a closed surface whose every triangle faces outwards.
float Volume(const Geometry& geometry) {
  float sum = 0;
  for (std::size_t first = 0; first < geometry.triangles.size(); first += 3) {
    const auto corner = [&](int index) {
      // Without the offset, a missing face whose plane runs through the origin would add nothing
      // and go unnoticed. For a closed surface the offset cancels out.
      return geometry.vertices[geometry.triangles[first + index]] + Vector3(1, 2, 3);
    };
    // The signed volume of the tetrahedron between the origin and the triangle. Triangles facing
    // away from the origin add and those facing it subtract, which leaves what is enclosed; a
    // surface turned inside out comes out negative.
    sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return sum;
}

/// A Lathe's points, up a zigzag with a sharp corner at each.
std::string Zigzag(int count) {
  std::string points = "[0, 0]";
  for (int index = 1; index < count; ++index) {
    // The radius alternates between 2 and 1 while the height climbs by one: [0, 0], [2, 1], [1,
    // 2], [2, 3].
    points += fmt::format(", [{}, {}]", 1 + index % 2, index);
  }
  return points;
}

TEST_F(MeshTest, ShapesAreClosedFaceOutwardsAndHaveTheirSize) {
  struct Case {
    std::string fields;
    Vector3 size;
    float volume;
  };
  // The rounding of 9 is held to half the side, which makes the box a ball of radius 1. The
  // capsule is a cylinder of 2 pi plus a ball of 4 pi / 3, and the torus a tube of radius 0.5 on a
  // ring of radius 2. The box scaled by -1 still needs a positive volume, so its triangles must be
  // turned round. The last case refers to the first, Mesh1, and its quarter turn swaps width and
  // depth.
  for (const auto& [fields, size, volume] : std::vector<Case>{
           {R"("shape": "Box", "size": [1, 2, 3])", {1, 2, 3}, 6},
           {R"("shape": "Box", "size": [2, 2, 2], "rounding": 9)", {2, 2, 2}, 4 * kPi / 3},
           {R"("shape": "Sphere", "size": [2, 4, 2])", {2, 4, 2}, 8 * kPi / 3},
           {R"("shape": "Capsule", "size": [2, 4, 2])", {2, 4, 2}, 10 * kPi / 3},
           {R"("shape": "Cylinder", "size": [2, 3, 4], "rounding": 0.05)", {2, 3, 4}, 6 * kPi},
           {R"("shape": "Cone", "size": [2, 3, 2])", {2, 3, 2}, kPi},
           {R"("shape": "Torus", "size": [5, 1, 5], "thickness": 1)", {5, 1, 5}, kPi * kPi},
           {R"("shape": "Lathe", "points": [[0, 1], [1, 0], [0, -1]])", {2, 2, 2}, 2 * kPi / 3},
           {R"("shape": "Extrusion", "bevel": 0.02, "rounding": 0.05,
               "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])",
            {2, 2, 1},
            3},
           {R"("shape": "Box", "position": [2, 0, 0], "mirror": "X")", {5, 1, 1}, 2},
           {R"("shape": "Box", "repeat": 3, "step": [0, 0, 2], "scale": [-1, 1, 1])", {1, 1, 5}, 3},
           {R"("shape": "Box", "position": [2, 0, 0], "repeat": 4, "turn": [0, 90, 0])",
            {5, 1, 5},
            4},
           {R"("parts": [{"mesh": "@Mesh1", "rotation": [0, 90, 0]}])", {3, 2, 1}, 6},
       }) {
    SCOPED_TRACE(fields);
    const Ref<Mesh> mesh = Load(fields);
    EXPECT_LT(glm::distance(mesh->GetBounds().Size(), size), 0.01f);
    EXPECT_NEAR(Volume(*mesh->GetGeometry()), volume, volume * 0.06f);
    EXPECT_NEAR(Volume(*mesh->GetGeometry(Detail::Coarse)), volume, volume * 0.2f);
    for (const Vector3& normal : mesh->GetGeometry()->normals) {
      ASSERT_NEAR(glm::length(normal), 1, 1e-3f);
    }
  }
}

TEST_F(MeshTest, ColoursOfPartsMultiplyAndRunFromBottomToTop) {
  const Geometry& geometry = *Load(R"("color": [1, 1, 0.5], "parts": [
      {"shape": "Box", "color": "#FF0000", "topColor": "#0000FF"}])")
                                  ->GetGeometry();

  for (std::size_t index = 0; index < geometry.vertices.size(); ++index) {
    // The box is centred on the origin, so a positive y means an upper corner. There blue (0, 0,
    // 1) times (1, 1, 0.5) gives (0, 0, 0.5); red has no blue to lose and stays as it is.
    const bool isTop = geometry.vertices[index].y > 0;
    EXPECT_EQ(geometry.colors[index], isTop ? Color(0, 0, 0.5f) : Colors::kRed);
  }
}

TEST_F(MeshTest, RecipesThatGiveNoShapeAreRefused) {
  // Closes a ring of two files: the sixth recipe below becomes Mesh6 and uses Other, which uses
  // Mesh6. Moving that case breaks the ring.
  WriteContent("Other", R"({"type": "Mesh", "parts": [{"mesh": "@Mesh6"}]})");
  for (const auto& [fields, complaint] : std::vector<std::pair<std::string, std::string>>{
           {R"("parts": [{"mesh": "@Mesh1"}])", "itself"},
           {R"("shape": "Sphere", "size": [1, 0, 1])", "size"},
           {R"("parts": [{"shape": "Box", "repeat": 1000000}])", "repeat"},
           {R"("shape": "Extrusion", "points": [[0, 0], [1, 1]])", "three points"},
           {R"("shape": "Lathe", "points": [[1, 1], [1, 1]])", "differ"},
           {R"("parts": [{"shape": "Box"}, {"mesh": "@Other"}])", "itself"},
       }) {
    const std::string& text = fields;
    EXPECT_THAT([&] { Load(text); }, ThrowsMessage<JsonError>(HasSubstr(complaint)));
  }
}

TEST_F(MeshTest, AMeshIsBoundedAsAWholeBeforeAnyOfItIsBuilt) {
  // Four vertices a quad, 1000 quads a row, 250 rows: as many as a mesh may have.
  const std::string most = R"({"repeat": 250, "parts": [{"shape": "Quad", "repeat": 1000}]})";
  const Ref<Mesh> full = Load(R"("parts": [)" + most + "]");
  EXPECT_EQ(full->CountVertices(Mesh::kMostVertices), Mesh::kMostVertices);
  EXPECT_EQ(full->CountVertices(Mesh::kMostVertices - 1), Mesh::kMostVertices);

  // Built, the Lathes would take seconds and hundreds of megabytes before they were refused.
  const std::string lathe = R"("shape": "Lathe", "segments": 128, "points": [)";
  // One more quad makes 1,000,004 vertices, and the mirror doubles Mesh1 to 2,000,000. The long
  // Lathe has 50,000 points times 128 segments, 6,400,000 even at one vertex each. The shorter one
  // would pass at that rate with 640,000, so its refusal needs the extra vertices at corners to be
  // counted.
  for (const auto& [fields, file] : std::vector<std::pair<std::string, std::string>>{
           {R"("parts": [)" + most + R"(, {"shape": "Quad"}])", "Mesh2.json"},
           {R"("mirror": "X", "parts": [{"mesh": "@Mesh1"}])", "Mesh3.json"},
           {lathe + Zigzag(50'000) + "]", "Mesh4.json"},
           {lathe + Zigzag(5'000) + R"(], "rounding": 0.3)", "Mesh5.json"},
       }) {
    const std::string& text = fields;
    EXPECT_THAT(
        [&] { Load(text); },
        ThrowsMessage<JsonError>(HasSubstr(file + ": a mesh can have at most 1000000 vertices")));
  }

  // The count agrees with what is built, through every kind of copy.
  Load(R"("shape": "Cone", "repeat": 2, "mirror": "Y")");
  // Mesh6 is the mirrored Cone, since the full mesh and the four refused ones took the first five
  // names.
  const Ref<Mesh> copies = Load(R"("shape": "Box", "rounding": 0.1, "repeat": 3, "mirror": "Z",
      "parts": [{"shape": "Sphere", "repeat": 2}, {"mesh": "@Mesh6", "repeat": 2}])");
  EXPECT_EQ(copies->CountVertices(Mesh::kMostVertices),
            static_cast<std::int64_t>(copies->GetGeometry()->vertices.size()));

  // And for each shape, through each way that its fields change how many vertices it has.
  for (const std::string fields : {
           R"("shape": "Box")",
           R"("shape": "Box", "size": [2, 3, 4], "rounding": 0.3)",
           R"("shape": "Box", "rounding": 9, "segments": 40)",
           R"("shape": "Sphere", "size": [3, 1, 2])",
           R"("shape": "Sphere", "segments": 7, "arc": 100)",
           R"("shape": "Capsule", "size": [0.5, 2, 0.5], "taper": 0.4)",
           R"("shape": "Capsule", "segments": 128, "arc": 359)",
           R"("shape": "Cylinder", "size": [2, 3, 4], "rounding": 0.05)",
           R"("shape": "Cylinder", "taper": 0, "arc": 45)",
           R"("shape": "Cone", "size": [0.2, 1, 0.2], "rounding": 0.1)",
           R"("shape": "Torus", "size": [5, 1, 5], "thickness": 1)",
           R"("shape": "Torus", "segments": 3, "arc": 30)",
           R"("shape": "Quad", "size": [2, 3, 0])",
           R"("shape": "Lathe", "points": [[0, 1], [1, 0], [0, -1]], "rounding": 0.2)",
           R"("shape": "Lathe", "points": [[0, 0], [1, 0], [1.1, 1], [1, 2], [0, 3]])",
           R"("shape": "Lathe", "points": [[0.5, 0], [3, 1], [1, 5]], "segments": 9, "arc": 90)",
           R"("shape": "Extrusion", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])",
           R"("shape": "Extrusion", "bevel": 0.02, "rounding": 0.05,
               "points": [[0, 0], [2, 0], [2.1, 1], [1, 3]])",
           R"("shape": "Extrusion", "size": [1, 1, 0.1], "bevel": 1, "rounding": 0.5,
               "segments": 128, "points": [[0, 0], [1, 0], [0, 1]])",
       }) {
    SCOPED_TRACE(fields);
    const Ref<Mesh> mesh = Load(fields);
    // Equality matters, as the count decides before building: too low would let an oversized mesh
    // through, too high would refuse one that fits.
    EXPECT_EQ(mesh->CountVertices(Mesh::kMostVertices),
              static_cast<std::int64_t>(mesh->GetGeometry()->vertices.size()));
  }
}

TEST_F(MeshTest, AMeshIsCountedOnceHoweverOftenItIsUsed) {
  // Each mesh uses the one before ten times: walked path by path, the last would take 10^12 steps.
  Load(R"("parts": [])");
  for (int level = 2; level <= 13; ++level) {
    const std::string part = fmt::format(R"({{"mesh": "@Mesh{}"}})", level - 1);
    std::string parts = part;
    for (int copy = 1; copy < 10; ++copy) parts += ", " + part;
    Load(R"("parts": [)" + parts + "]");
  }
  const Ref<Mesh> quad = Load(R"("shape": "Quad", "parts": [{"mesh": "@Mesh13", "repeat": 2}])");
  EXPECT_EQ(quad->CountVertices(Mesh::kMostVertices), 4);

  // Met again deeper down and with other copies, it still counts what is built.
  const Ref<Mesh> both = Load(R"("repeat": 3, "mesh": "@Mesh14",
      "parts": [{"mesh": "@Mesh13"}, {"mesh": "@Mesh14", "repeat": 5, "mirror": "X"}])");
  const std::size_t built = both->Vertices().size();
  // The mesh it names gives 4 vertices, the part gives 4 times 5 repeats times 2 for the mirror,
  // Mesh13 gives none, and the whole stands three times: 44 * 3 = 132.
  EXPECT_EQ(built, (4 + 4 * 10) * 3);
  EXPECT_EQ(both->CountVertices(Mesh::kMostVertices), static_cast<std::int64_t>(built));
}

TEST_F(MeshTest, GeometryFromCodeIsCheckedAndCompleted) {
  const Ref<Mesh> mesh = Assets::Create<Mesh>();
  const std::vector<Vector3> corners{{0, 0, 0}, {0, 2, 0}, {1, 0, 0}};
  mesh->SetGeometry({corners, {0, 1, 2}});

  // Refused in turn: an index past the three vertices, a triangle with two corners, and one normal
  // for three vertices.
  EXPECT_THROW(mesh->SetGeometry({corners, {0, 1, 3}}), ArgumentError);
  EXPECT_THROW(mesh->SetGeometry({corners, {0, 1}}), ArgumentError);
  EXPECT_THROW(mesh->SetGeometry({corners, {0, 1, 2}, {kUp}}), ArgumentError);
  EXPECT_EQ(mesh->GetBounds().max, Vector3(1, 2, 0));
  // No normals were given, so this one was worked out from the order of the corners. Had the last
  // refused call left a trace, it would be kUp.
  EXPECT_EQ(mesh->GetGeometry()->normals[0], -kForward);
}

}  // namespace
}  // namespace Runtime
