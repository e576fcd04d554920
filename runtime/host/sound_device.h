#pragma once

#include <memory>
#include <vector>

#include "runtime/audio/speaker.h"

namespace Runtime {

/// Plays voices through OpenAL. The device is opened when the first one sounds; on a machine that
/// has none, nothing is heard and nothing is said about it. Only one may be open at a time.
class SoundDevice : public Speaker {
 public:
  enum class Kind {
    System,
    Loopback,  ///< Its mix goes nowhere but to Record.
  };

  explicit SoundDevice(Kind kind = Kind::System);
  ~SoundDevice() override;

  void Play(const std::vector<Voice>& voices) override;

  /// The next `seconds` of a loopback device's mix: left in x and right in y, at kSampleRate.
  std::vector<Vector2> Record(float seconds);

 private:
  class Output;

  Kind kind;
  bool hasTriedToOpen = false;
  std::unique_ptr<Output> output;
};

}  // namespace Runtime
