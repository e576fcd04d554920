#pragma once

#include <memory>
#include <vector>

#include "runtime/animation/linear_mixer.h"
#include "runtime/animation/playback_handle.h"
#include "runtime/animation/pose.h"

namespace Runtime {

/// Plays clips on its object and that object's descendants, in game time. While it is disabled the
/// pose holds. Once a clip that does not loop has ended, tweens may move what it moved.
class ClipPlayer : public Component {
 public:
  /// Fades the clip in, by one whole weight per `fadeSeconds`, and all others out. A loop that is
  /// playing goes on from where it is; any other clip starts over unless it is in mid-fade. The
  /// very first play has nothing to fade from, and shows at once.
  PlaybackHandle Play(const Ref<Clip>& clip, float fadeSeconds = 0);
  PlaybackHandle Play(const Ref<LinearMixer>& mixer, float fadeSeconds = 0);

  /// Ends every state. The pose holds, and the next play fades from it.
  void StopAll();

  void OnEnable() override;
  void OnDisable() override { step.Dispose(); }
  void OnDestroy() override { StopAll(); }

 protected:
  virtual void Advance(float seconds);

 private:
  PlaybackHandle Start(Playback fresh, float fadeSeconds);
  void Fade(float seconds);

  Pose pose;
  std::vector<std::shared_ptr<Playback>> playbacks;  ///< The last is the one that fades in.
  float heldWeight = 0;                              ///< Of the pose that StopAll left.
  float fadeLength = 0;
  Disposable step;
};

}  // namespace Runtime
