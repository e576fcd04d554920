#pragma once

#include <memory>
#include <vector>

#include "runtime/audio/noise_layer.h"
#include "runtime/world/asset.h"

namespace Runtime {

/// A sound made of layers of noise. It loops without a seam.
class Sound : public Asset {
 public:
  static void Describe(TypeBuilder<Sound>& type);
  void OnValidate() override;

  /// Made on first use, and the same in every run.
  std::shared_ptr<const Samples> GetSamples();

  float seconds = 1;
  std::vector<NoiseLayer> layers;

 private:
  std::shared_ptr<const Samples> samples;
};

}  // namespace Runtime
