#pragma once

#include <vector>

#include "runtime/animation/linear_mixer.h"

namespace Runtime {

class Pose;
class Transform;

/// What a ClipPlayer keeps of one play. A lone clip plays as a mixer of one.
struct Playback {
  /// Of the clips as they are mixed now, in seconds.
  float Length() const;
  bool IsLooping() const;
  void Skip(float seconds);
  void MixInto(Pose& pose, const Transform& root) const;

  Ref<Asset> source;  ///< The clip or the mixer.
  std::vector<LinearMixer::Entry> entries;
  float parameter = 0;
  double laps = 0;  ///< Time as a share of the length, which keeps a mixer's clips in step.
  float speed = 1;
  float weight = 0;
  bool isPlaying = true;
  bool hasChanged = true;  ///< Since it was last shown.

 private:
  float ShareOf(std::size_t entry) const;
};

}  // namespace Runtime
