/*
 * Keeps the time of one play and works out how much each of its clips adds to the pose. Time is
 * counted in laps, so every clip of a mixer is at the same fraction of its own length.
 */
#include "runtime/animation/playback.h"

#include <algorithm>
#include <cmath>

#include "runtime/animation/pose.h"

namespace Runtime {

float Playback::Length() const {
  float length = 0;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    // Clips of 1 and 2 seconds with shares of 0.75 and 0.25 make a lap of 1.25 seconds.
    length += entries[entry].clip->Length() * ShareOf(entry);
  }
  return length;
}

bool Playback::IsLooping() const {
  return std::ranges::any_of(entries, [](const auto& entry) { return entry.clip->IsLooping(); });
}

void Playback::Skip(float seconds) {
  const float length = Length();
  const double before = laps;
  // A play without length, such as a single key at 0, has ended at once.
  laps = length > 0 ? laps + seconds / length : 1;
  if (!IsLooping()) laps = std::clamp(laps, 0.0, 1.0);
  // Time 0 counts as a change, so a play that stands at its start is still shown.
  hasChanged = hasChanged || laps != before || laps == 0;
}

void Playback::MixInto(Pose& pose, const Transform& root) const {
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const Clip& clip = *entries[entry].clip;
    const auto progress = static_cast<float>(clip.IsLooping() ? laps - std::floor(laps) : laps);
    const float share = ShareOf(entry);
    if (share > 0) pose.Mix(root, clip, progress * clip.Length(), weight * share);
  }
}

float Playback::ShareOf(std::size_t entry) const {
  const float at = entries[entry].at;
  const bool isBelow = parameter < at;
  // Below the first clip or from the last one on there is no neighbour, and that clip plays alone.
  if (isBelow ? entry == 0 : entry + 1 == entries.size()) return 1;
  const float neighbour = entries[isBelow ? entry - 1 : entry + 1].at;
  // With clips at 1, 3 and 5 and a parameter of 1.5, the shares are 0.75, 0.25 and, raised from
  // -0.75, 0.
  return std::max(0.0f, (parameter - neighbour) / (at - neighbour));
}

}  // namespace Runtime
