/*
 * Checks the content of a sound and renders its layers into samples the first time they are asked
 * for. The result is kept, so later changes to `seconds` or `layers` are not heard.
 */
#include "runtime/audio/sound.h"

#include <algorithm>

#include "runtime/base/errors.h"

namespace Runtime {

void Sound::Describe(TypeBuilder<Sound>& type) {
  type.Field("seconds", &Sound::seconds);
  type.Field("layers", &Sound::layers);
}

void Sound::OnValidate() {
  if (seconds < 0.01f || seconds > 60) throw FormatError("seconds must be from 0.01 to 60");
  for (const NoiseLayer& layer : layers) {
    if (layer.lowest < 0 || layer.highest <= layer.lowest) {
      throw FormatError("a layer needs 0 <= lowest < highest");
    }
    // NoiseLayer divides by this when it works out how bursts die away.
    if (layer.burstSeconds <= 0) throw FormatError("burstSeconds must be above 0");
    if (layer.burstsPerSecond > kSampleRate) {
      throw FormatError("a layer can't have more bursts than samples");
    }
  }
}

std::shared_ptr<const Samples> Sound::GetSamples() {
  if (!samples) {
    Samples mix(static_cast<std::size_t>(seconds * kSampleRate));
    RandomGenerator random;
    // One generator serves all layers in turn, so reordering them changes the noise of each.
    for (const NoiseLayer& layer : layers) layer.MixInto(mix, random);
    // Layers add up: two with a peak of 0.7 can reach 1.4.
    for (float& sample : mix) sample = std::clamp(sample, -1.0f, 1.0f);
    samples = std::make_shared<const Samples>(std::move(mix));
  }
  return samples;
}

}  // namespace Runtime
