/*
 * Plays a looping sound through a loopback device and measures the recorded mix, with x for the
 * left ear and y for the right. Tests move or turn the camera, step so that the change reaches the
 * device, and compare loudness.
 */
#include "runtime/host/sound_device.h"

#include <cmath>

#include "runtime/audio/sound_source.h"
#include "runtime/audio/types.h"
#include "runtime/graphics/types.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

/// The shipped crackle plays two units in front of the camera.
class SoundDeviceTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterAudioTypes(types);
  }
  void ProvideOutsideWorld() override { Run::Provide<Speaker>(device); }

  void SetUp() override {
    // The sounds must be in the content folder before Play, since the scene refers to one of them.
    std::filesystem::create_directories(contentFolder);
    std::filesystem::copy(Testing::ShippedContent() / "sounds", contentFolder / "sounds");
    Play(R"([
      {"name": "Camera", "components": {"Camera": {}}},
      {"name": "Fire", "position": [0, 0, 2], "components": {"SoundSource": {
        "sound": "@sounds/Crackle", "looping": true, "nearDistance": 2, "farDistance": 50}}}
    ])");
    fire = On<SoundSource>("Fire");
    fire->Play();
  }

  /// The root mean square, left and right, of one whole lap of the sound.
  Vector2 Loudness() {
    device->Record(0.1f);  // Changes of gain are faded in.
    // A whole lap holds the same samples wherever the loop stands, so two measurements can be
    // compared.
    const std::vector<Vector2> mix = device->Record(fire->sound->seconds);
    Vector2 sum;
    for (const Vector2& sample : mix) sum += sample * sample;
    return glm::sqrt(sum / static_cast<float>(mix.size()));
  }

  Vector2 LoudnessFrom(Vector3 position, float heading = 0) {
    const Ref<Transform> camera = On<Transform>("Camera");
    camera->SetPosition(position);
    camera->SetEulerAngles({0, heading, 0});
    Step();
    return Loudness();
  }

  std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>(SoundDevice::Kind::Loopback);
  Ref<SoundSource> fire;
};

TEST_F(SoundDeviceTest, AFireIsLouderNearThanFarAndComesFromItsSide) {
  const Vector2 near = LoudnessFrom({});
  EXPECT_GT(near.x, 0.02f);
  EXPECT_NEAR(near.x, near.y, 0.001f);
  // From 4 away with a near distance of 2, the gain is 2 / 4. From 22 away it is 2 / 22, just
  // under a tenth, and 62 is beyond the far distance.
  EXPECT_NEAR(LoudnessFrom({0, 0, -2}).x, near.x / 2, near.x / 20);
  EXPECT_LT(LoudnessFrom({0, 0, -20}).x, near.x / 10);
  EXPECT_LT(LoudnessFrom({0, 0, -60}).x, 1e-5f);

  const Vector2 toTheRight = LoudnessFrom({-2, 0, 2});
  EXPECT_GT(toTheRight.y, 2 * toTheRight.x);
  // Turned to face right, the listener has the fire on the left.
  const Vector2 toTheLeft = LoudnessFrom({}, 90);
  EXPECT_GT(toTheLeft.x, 2 * toTheLeft.y);
}

TEST_F(SoundDeviceTest, ASoundIsSilentWhilePausedAndEndsWithItsSource) {
  Step();
  application->SetPaused(true);
  EXPECT_LT(Loudness().x, 1e-5f);
  application->SetPaused(false);
  Step();
  EXPECT_GT(Loudness().x, 0.02f);

  fire->GetObject().Destroy();
  Step();
  // Discards the time in which the ended sound fades out.
  device->Record(0.1f);
  for (const Vector2& sample : device->Record(0.1f)) ASSERT_LT(std::abs(sample.x), 1e-5f);
}

TEST_F(SoundDeviceTest, TheSystemsDeviceSaysNothingWhetherOrNotItIsThere) {
  testing::internal::CaptureStderr();
  // A gain of 0 keeps machines that do have a speaker quiet during the test.
  SoundDevice().Play({{.id = 1, .samples = fire->sound->GetSamples(), .gain = 0}});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace Runtime
