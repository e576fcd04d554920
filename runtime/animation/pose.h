#pragma once

#include <optional>
#include <vector>

#include "runtime/animation/clip.h"
#include "runtime/world/component.h"

namespace Runtime {

/// The values that one player's clips animate. Each frame they are mixed by weight and then shown.
/// A value's rest is what it was when a clip first asked for it.
class Pose {
 public:
  /// Mixes in `clip` as it is at `time`. A track that finds nothing below `root` is logged, once.
  void Mix(const Transform& root, const Clip& clip, float time, float weight);
  /// Mixes in what was showing at the last Hold.
  void MixHeld(float weight);
  /// Writes the mix, filled up with the rest pose. Values that nothing mixes any more return to
  /// rest and are then left alone.
  void Show();

  /// Remembers what is showing. False when that is nothing but the rest pose.
  bool Hold();

 private:
  /// One animated value. A rotation is a quaternion here.
  struct Channel {
    Vector4 Read() const;
    void Write(Vector4 value) const;
    void Add(Vector4 value, float valueWeight);

    Ref<Component> component;
    Clip::Target target;
    float* field = nullptr;  ///< The first of `width` numbers inside the component.
    int width = 0;

    Vector4 rest;
    std::optional<Vector4> held;
    bool isShown = false;
    Vector4 sum;
    float weight = 0;
  };

  /// For each track of a clip, its place in `channels`.
  struct Binding {
    ObjectHandle clip;
    std::vector<std::optional<std::size_t>> places;
  };

  const Binding& Bind(const Transform& root, const Clip& clip);
  /// Throws FormatError when there is no such value.
  static Channel FindChannel(const Transform& root, const Clip::Track& track);
  std::size_t PlaceOf(Channel channel);

  std::vector<Channel> channels;
  std::vector<Binding> bindings;
};

}  // namespace Runtime
