#pragma once

#include "runtime/audio/speaker.h"
#include "runtime/base/random.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

/// One ingredient of a Sound: a band of noise, either steady or in bursts that die away.
struct NoiseLayer {
  static void Describe(TypeBuilder<NoiseLayer>& type);

  /// Adds it to `samples`, whose end runs on into their start without a seam.
  void MixInto(Samples& samples, RandomGenerator& random) const;

  float lowest = 20;  ///< The edges of the band, in hertz.
  float highest = 20000;
  float peak = 0.5f;           ///< Its loudest sample.
  float burstsPerSecond = 0;   ///< 0 is steady.
  float burstSeconds = 0.01f;  ///< How long a burst takes to fall to about a third.
};

}  // namespace Runtime
