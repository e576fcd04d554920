/*
 * Checks sounds that are made from a description in JSON: the samples themselves, how long a
 * source plays, which voices reach the speaker, and which values are refused. PlaySource sets up
 * camera, listener and source for all of this, and SamplesOf uses it to get the samples of a
 * single layer. Only one test provides a speaker, so the others show that sources work without
 * one.
 */
#include <algorithm>
#include <cmath>

#include "runtime/audio/sound_source.h"
#include "runtime/audio/types.h"
#include "runtime/graphics/types.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

// Keeps just the latest list of voices, so a test that compares two moments has to copy what it
// needs before the next step.
struct RecordingSpeaker : Speaker {
  void Play(const std::vector<Voice>& playing) override { voices = playing; }

  std::vector<Voice> voices;
};

class SoundTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterAudioTypes(types);
  }

  // The source is 1 unit from the listener but 4 from the camera, which tells the two apart in a
  // voice's position.
  void PlaySource(const std::string& fields) {
    Play(R"([{"components": {"Camera": {}}},
             {"name": "Ears", "position": [0, 0, 3], "components": {"SoundListener": {}}},
             {"name": "Source", "position": [0, 0, 4], "components": {"SoundSource": {)" +
         fields + "}}}]");
  }

  Samples SamplesOf(const std::string& layer) {
    PlaySource(R"("sound": {"layers": [)" + layer + "]}");
    return *On<SoundSource>("Source")->sound->GetSamples();
  }
};

TEST_F(SoundTest, ALowLayerHasItsPeakAndNoStepEvenWhereItLoops) {
  const Samples samples = SamplesOf(R"({"highest": 100, "peak": 0.8})");
  ASSERT_EQ(samples.size(), kSampleRate);
  const auto [least, greatest] = std::ranges::minmax(samples);
  // The peak may lie on the negative side, so the greatest distance from 0 counts.
  EXPECT_FLOAT_EQ(std::max(-least, greatest), 0.8f);
  // Starting from the last sample makes the first comparison cover the join of the loop.
  float previous = samples.back();
  for (const float sample : samples) {
    ASSERT_NEAR(sample, previous, 0.03f);
    previous = sample;
  }
}

// Five bursts of 0.002 seconds leave most of the second silent. The lower bound makes sure that
// there is sound at all.
TEST_F(SoundTest, BurstsHaveSilenceBetweenThem) {
  const Samples samples =
      SamplesOf(R"({"lowest": 500, "burstsPerSecond": 5, "burstSeconds": 0.002})");
  const auto loud = std::ranges::count_if(samples, [](float x) { return std::abs(x) > 0.005f; });
  EXPECT_GT(loud, 100);
  EXPECT_LT(loud, kSampleRate / 10);
}

TEST_F(SoundTest, ASoundEndsByItsLengthAndPitchUnlessItLoopsEvenWithoutASpeaker) {
  // At pitch 2 a sound of one second is over after half a second, so at 0.7 only the slower or the
  // looping one still plays.
  for (const auto& [fields, isPlaying] : {std::pair{R"("pitch": 1)", true},
                                          {R"("pitch": 2)", false},
                                          {R"("pitch": 2, "looping": true)", true}}) {
    PlaySource(std::string(R"("sound": {"seconds": 1}, )") + fields);
    const Ref<SoundSource> source = On<SoundSource>("Source");
    source->Play();
    RunFor(0.7f);
    EXPECT_EQ(source->IsPlaying(), isPlaying) << fields;
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying()) << fields;
  }
}

TEST_F(SoundTest, AListenerHearsInPlaceOfTheCameraAndPlayingAgainStartsOver) {
  PlaySource(R"("sound": {})");
  const auto speaker = std::make_shared<RecordingSpeaker>();
  Run::Provide<Speaker>(speaker);
  On<SoundSource>("Source")->Play();
  Step();
  const Voice first = speaker->voices.at(0);
  EXPECT_EQ(first.position, Vector3(0, 0, 1));

  World::FindObject("Ears")->SetActive(false);
  On<SoundSource>("Source")->Play();
  Step();
  ASSERT_EQ(speaker->voices.size(), 1);
  EXPECT_EQ(speaker->voices[0].position, Vector3(0, 0, 4));
  // A new id marks a fresh start, while the single voice above shows that the earlier one was
  // replaced rather than joined.
  EXPECT_NE(speaker->voices[0].id, first.id);
}

TEST_F(SoundTest, ImpossibleValuesAreRefused) {
  // Each row must log exactly one error, and it has to name the faulty field.
  for (const auto& [fields, complaint] :
       {std::pair{R"("sound": {"seconds": 1e9})", "seconds"},
        {R"("sound": {"layers": [{"lowest": 900, "highest": 90}]})", "lowest < highest"},
        {R"("sound": {"layers": [{"burstSeconds": 0}]})", "burstSeconds"},
        {R"("nearDistance": 0)", "nearDistance"},
        {R"("pitch": 0)", "pitch"}}) {
    PlaySource(fields);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace Runtime
