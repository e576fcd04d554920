/*
 * Makes a band of noise and adds it to a sound. MixInto draws white noise, shapes it with the
 * loudness from Bursts if the layer has any, and cuts out the band with two low-pass filters. Both
 * the filters and the bursts go round the samples twice, so that the end leads into the start.
 */
#include "runtime/audio/noise_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Runtime {
namespace {

/// Takes 12 decibels an octave off what lies above `hertz`.
Samples LowPassed(Samples samples, float hertz) {
  // How far the filter moves towards each sample. At 0 hertz it is 0 and the output is silent, so
  // a `lowest` of 0 takes nothing away.
  const float share = 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / kSampleRate);
  float first = 0;
  float second = 0;
  const auto follow = [&](float sample) {
    first += (sample - first) * share;
    // The second stage follows the first, and each takes off 6 decibels an octave.
    return second += (first - second) * share;
  };
  // A dry lap first, so that the start carries on from the end.
  for (const float sample : samples) follow(sample);
  for (float& sample : samples) sample = follow(sample);
  return samples;
}

/// The loudness at each sample: many faint bursts and a few strong ones.
Samples Bursts(const NoiseLayer& layer, int length, RandomGenerator& random) {
  Samples loudness(length);
  const float count = layer.burstsPerSecond * static_cast<float>(length) / kSampleRate;
  for (int burst = 0; burst < count; ++burst) {
    const int start = random.Range(0, length);
    // The cube spreads the strengths from 0.027 to 1 and makes the faint ones common: a draw of
    // 0.65 gives about 0.27.
    loudness[start] = std::pow(random.Range(0.3f, 1.0f), 3.0f);
  }

  // The factor per sample that leaves 1/e, about 0.37, after `burstSeconds`.
  const float kept = std::exp(-1 / (layer.burstSeconds * kSampleRate));
  float level = 0;
  // The second lap carries the tail of the last bursts over into the start.
  for (int lap = 0; lap < 2; ++lap) {
    // A burst weaker than the tail it falls into is swallowed by it. Tails end at a millionth
    // instead of shrinking forever.
    for (float& value : loudness) value = level = std::max(value, level > 1e-6f ? level * kept : 0);
  }
  return loudness;
}

}  // namespace

void NoiseLayer::Describe(TypeBuilder<NoiseLayer>& type) {
  type.Field("lowest", &NoiseLayer::lowest);
  type.Field("highest", &NoiseLayer::highest);
  type.Field("peak", &NoiseLayer::peak);
  type.Field("burstsPerSecond", &NoiseLayer::burstsPerSecond);
  type.Field("burstSeconds", &NoiseLayer::burstSeconds);
}

void NoiseLayer::MixInto(Samples& samples, RandomGenerator& random) const {
  const int length = static_cast<int>(samples.size());
  Samples noise = burstsPerSecond > 0 ? Bursts(*this, length, random) : Samples(length, 1);
  for (float& sample : noise) sample *= random.Range(-1.0f, 1.0f);

  Samples band = LowPassed(std::move(noise), highest);
  // What lies below `lowest` is taken from what lies below `highest`, and the band remains.
  const Samples below = LowPassed(band, lowest);
  float loudest = 0;
  for (int i = 0; i < length; ++i) {
    band[i] -= below[i];
    loudest = std::max(loudest, std::abs(band[i]));
  }
  // A silent band can't be scaled to a peak, and would divide by 0.
  if (loudest == 0) return;
  // With a loudest sample of 0.2 and a peak of 0.5, every sample is multiplied by 2.5.
  for (int i = 0; i < length; ++i) samples[i] += band[i] * peak / loudest;
}

}  // namespace Runtime
