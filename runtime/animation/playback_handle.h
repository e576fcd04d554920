#pragma once

#include <memory>

namespace Runtime {

struct Playback;

/// A handle to one play of a clip or mixer. One that is empty, stopped or faded out has no weight
/// and may still be called.
class PlaybackHandle {
 public:
  PlaybackHandle() = default;

  bool IsPlaying() const;
  /// Whether it has run for its whole length. One that does not loop then holds its last pose.
  bool HasReachedEnd() const;
  /// Its share of the pose, from 0 to 1.
  float Weight() const;

  /// Seconds into the clip. It keeps counting through loops.
  float Time() const;
  void SetTime(float seconds) const;
  float Speed() const;
  void SetSpeed(float speed) const;
  /// Where a mixer stands among its clips.
  void SetParameter(float parameter) const;

  bool operator==(const PlaybackHandle&) const = default;

 private:
  friend class ClipPlayer;
  explicit PlaybackHandle(std::shared_ptr<Playback> playback) : playback(std::move(playback)) {}

  std::shared_ptr<Playback> playback;
};

}  // namespace Runtime
