#pragma once

#include <string>
#include <vector>

#include "runtime/flow/curve.h"
#include "runtime/world/asset.h"

namespace Runtime {

/// Keyframes for the transforms and component fields of an object and its descendants.
class Clip : public Asset {
 public:
  enum class Target { Position, Rotation, Scale, Field };

  /// The keys of one value.
  struct Track {
    std::string path;  ///< From the object that plays the clip.
    std::string name;  ///< As written: "rotation", or "CanvasGroup.alpha" for a field.
    Target target = Target::Field;
    bool isRelative = false;  ///< Its values count from the rest pose.
    Curve curve;
  };

  static void Describe(TypeBuilder<Clip>& type);
  void OnValidate() override;

  /// In seconds.
  float Length() const { return length; }
  bool IsLooping() const { return loops; }
  const std::vector<Track>& Tracks() const { return tracks; }

 private:
  OrderedDictionary<OrderedDictionary<Curve>> curves;  ///< By path, then by name.
  std::vector<Track> tracks;
  float length = 0;  ///< The time of the last key, unless the content gives it.
  bool loops = false;
};

}  // namespace Runtime
