#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/math.h"

namespace Runtime {

/// One channel from -1 to 1, at kSampleRate.
using Samples = std::vector<float>;
inline constexpr int kSampleRate = 44100;

/// One playing of a sound, as it is at this moment.
struct Voice {
  std::uint64_t id = 0;  ///< The same for as long as this playing lasts.
  std::shared_ptr<const Samples> samples;
  bool looping = false;
  Vector3 position;  ///< From the listener: +x is to its right, +z in front of it.
  float gain = 1;    ///< With the distance already in it.
  float pitch = 1;
};

/// What makes sounds heard: a piece of the outside world.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// From now on just these sound: new ones start, known ones go on, and the others stop.
  virtual void Play(const std::vector<Voice>& voices) = 0;
};

}  // namespace Runtime
