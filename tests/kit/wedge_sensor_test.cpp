/*
 * Puts colliders around a wedge-shaped sensor and checks what a scan reports, how often scans run,
 * how results are filtered and which mesh shows the wedge. Place adds things at an offset from the
 * sensor, and the sensor keeps the result of its latest scan. Tests that need a result at once
 * call Scan themselves, while the frequency test leaves the timing to the sensor.
 */
#include "kit/sensors/wedge_sensor.h"

#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/physics/sphere_collider.h"
#include "tests/kit/kit_test.h"
#include "tests/support/allocation_count.h"

namespace Kezmo::HyperCasual {
namespace {

using namespace Runtime;
using Hypercasual::Sensors::WedgeSensor;

class WedgeSensorTest : public KitTest {
 protected:
  static constexpr int kPrey = 8;
  static constexpr int kFriend = 9;
  static constexpr int kWall = 10;
  /// Above the ground, where a sight line that ends too high would show.
  static constexpr Vector3 kSensor{0, 20, 0};

  // Layer names must have their numbers before Play, because the scene text refers to layers by
  // name. The position in that text has to equal kSensor, from which Place measures.
  void SetUp() override {
    settings.layers["Prey"] = kPrey;
    settings.layers["Friend"] = kFriend;
    settings.layers["Wall"] = kWall;
    Play(R"([{"name": "Eye", "position": [0, 20, 0], "components": {"MeshRenderer": {},
      "WedgeSensor": {"scanLayers": ["Prey", "Friend"], "occlusionLayers": ["Wall"]}}}])");
    sensor = On<WedgeSensor>("Eye");
  }

  static Ref<SceneObject> Place(Vector3 offset, int layer = kPrey) {
    const auto object = World::CreateObject("Thing");
    object->SetLayer(layer);
    object->GetTransform().SetPosition(kSensor + offset);
    object->Add<SphereCollider>();
    return object;
  }

  Ref<WedgeSensor> sensor;
};

TEST_F(WedgeSensorTest, SeesWhatIsNearAheadAndNotHidden) {
  Place({-2, 0.5f, 4}, kWall);
  // The sideways limit lies between 2.8 / 5, about 29 degrees, and 3.5 / 5, about 35. Height
  // doesn't narrow the view, as (0, 3, 0) straight above is seen. The last thing is near enough
  // and within the angle, but the wall stands halfway to it.
  const std::pair<Vector3, bool> rows[] = {
      {{0, 0, 10}, true},    {{0, 0, 10.2f}, false}, {{0, 7, 5}, true}, {{2.8f, 0, 5}, true},
      {{3.5f, 0, 5}, false}, {{0, 0, -2}, false},    {{0, 3, 0}, true}, {{-4, 0, 8}, false},
  };
  for (const auto& [offset, isSeen] : rows) {
    const auto thing = Place(offset);
    sensor->Scan();
    EXPECT_EQ(sensor->Objects().size(), isSeen ? 1u : 0u)
        << offset.x << ' ' << offset.y << ' ' << offset.z;
    // Keeps this thing out of the next row, which expects one object at most.
    thing->SetActive(false);
  }
}

TEST_F(WedgeSensorTest, ScansAtItsFrequencyInGameTimeButAtMostOnceAFrame) {
  Place({0, 0, 5});
  int detections = 0;
  sensor->OnObjectDetected().Subscribe(sensor, [&] { ++detections; });
  // Rows hold frame length, time scale and scans expected in two real seconds. Frames of 0.1
  // seconds allow only 20 scans, shorter ones reach 30 a second, and half speed halves that. The
  // single thing is found by each scan, so detections count scans.
  const std::tuple<float, float, int> rows[] = {
      {0.1f, 1, 20}, {0.02f, 1, 60}, {1 / 144.0f, 1, 60}, {0.02f, 0.5f, 30}, {0.02f, 0, 0}};
  for (const auto& [frame, scale, scans] : rows) {
    Time::SetScale(scale);
    detections = 0;
    RunFor(2, frame);
    EXPECT_NEAR(detections, scans, 1) << frame << ' ' << scale;
  }
}

TEST_F(WedgeSensorTest, TakesFiftyCollidersAndFiltersThemByLayer) {
  std::vector<Ref<SceneObject>> things;
  for (int index = 0; index < 60; ++index) {
    things.push_back(Place({0, 0, 5}, index % 2 ? kFriend : kPrey));
  }
  sensor->Scan();
  EXPECT_EQ(sensor->Objects().size(), 50u);

  // With the sensor off no new scan tidies its list, so Filter itself has to pass over the
  // destroyed things[1]. Odd indices are friends, hence 3 and 5 come first, and the full buffer
  // ends the search.
  sensor->SetEnabled(false);
  things[1]->Destroy();
  Step();
  Ref<SceneObject> buffer[2];
  EXPECT_EQ(sensor->Filter(buffer, "Unknown"), 0);
  EXPECT_EQ(sensor->Filter(buffer, "Friend"), 2);
  EXPECT_TRUE(buffer[0] == things[3] && buffer[1] == things[5]);
}

TEST_F(WedgeSensorTest, AScanAllocatesNothing) {
  const long beforePlacing = Testing::allocationCount;
  const auto wall = Place({-2, 0.5f, 4}, kWall);
  for (float x = -6; x < 6; x += 0.2f) Place({x, 0, 8});
  // If placing didn't raise the counter, the equality at the end would prove nothing.
  ASSERT_GT(Testing::allocationCount, beforePlacing);
  sensor->OnObjectDetected().Subscribe(sensor, [] {});
  sensor->Scan();

  // Moving the wall changes what is hidden, so the measured scan can't just repeat the first one's
  // result.
  wall->GetTransform().MoveBy(kRight * 3.0f);
  const long before = Testing::allocationCount;
  sensor->Scan();
  EXPECT_EQ(Testing::allocationCount, before);
  EXPECT_FALSE(sensor->Objects().empty());
}

TEST_F(WedgeSensorTest, ShowsAWedgeThatFacesOutwardsAndGoesWithIt) {
  const Ref<Mesh> mesh = On<MeshRenderer>("Eye")->GetMesh();
  const Geometry& wedge = *mesh->GetGeometry();
  ASSERT_EQ(wedge.triangles.size(), 132u);
  EXPECT_THAT(wedge.bounds.min, IsAt(-5, 0, 0));
  EXPECT_THAT(wedge.bounds.max, IsAt(5, 1, 10));
  // The wedge is convex and (0, 0.5, 5) lies inside it, so an outward normal makes an acute angle
  // with the line from there to its vertex.
  for (std::size_t index = 0; index < wedge.vertices.size(); ++index) {
    EXPECT_GT(glm::dot(wedge.normals[index], wedge.vertices[index] - Vector3(0, 0.5f, 5)), 0)
        << index;
  }
  // Only the sensor goes, not the object with the renderer, and its mesh must go too.
  sensor->Destroy();
  Step();
  EXPECT_FALSE(mesh);
}

TEST_F(WedgeSensorTest, ContentWithoutAFrequencyIsRefused) {
  Play(R"([{"components": {"WedgeSensor": {"scanFrequency": 0}}}])");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scanFrequency")));
}

}  // namespace
}  // namespace Kezmo::HyperCasual
