/*
 * Turns the curves that the content gives for a clip into the flat list of tracks that a Pose
 * samples. Describe binds the content to the fields, and OnValidate derives `tracks` and the
 * length from them. Content that can't be played is refused with a FormatError.
 */
#include "runtime/animation/clip.h"

#include <algorithm>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {
namespace {

Clip::Track MakeTrack(const std::string& path, const std::string& name, const Curve& curve) {
  using enum Clip::Target;
  // "move" and "turn" are the relative forms of "position" and "rotation". What matches none of
  // the names below stays a Field.
  Clip::Track track{path, name, Field, name == "move" || name == "turn", curve};
  if (name == "position" || name == "move") track.target = Position;
  if (name == "rotation" || name == "turn") track.target = Rotation;
  if (name == "scale") track.target = Scale;

  // A field needs the dot, because Pose::FindChannel splits the name there.
  if (track.target == Field && name.find('.') == name.npos) {
    throw FormatError(fmt::format(
        "\"{}\" of \"{}\" is not one of position, move, rotation, turn, scale, Component.field",
        name, path));
  }
  // Scale alone may have keys of one number. The width of a field is checked in Pose::FindChannel,
  // where the component is known.
  const bool isEvenScale = track.target == Scale && curve.Width() == 1;
  if (track.target != Field && curve.Width() != 3 && !isEvenScale) {
    throw FormatError(fmt::format("\"{}\" of \"{}\" takes three numbers", name, path));
  }
  return track;
}

}  // namespace

void Clip::Describe(TypeBuilder<Clip>& type) {
  type.Field("length", &Clip::length);
  type.Field("loops", &Clip::loops);
  // The content's "tracks" fill `curves`; the member `tracks` is derived from them.
  type.Field("tracks", &Clip::curves);
}

void Clip::OnValidate() {
  float lastTime = 0;
  // Without this, validating again would double every track.
  tracks.clear();
  for (const auto& [path, curvesByName] : curves) {
    for (const auto& [name, curve] : curvesByName) {
      tracks.push_back(MakeTrack(path, name, curve));
      lastTime = std::max(lastTime, curve.LastTime());
    }
  }

  // With a last key at 1.2, no length gives 1.2, a length of 2 stays, and a length of 1 is
  // refused.
  if (length == 0) length = lastTime;
  if (length < lastTime) {
    throw FormatError(fmt::format("the key at {} lies past the length of {}", lastTime, length));
  }
  if (!loops) return;
  // This needs the final length, and closes the copies in `tracks`, so `curves` stays as written.
  for (Track& track : tracks) track.curve.Close(length);
}

}  // namespace Runtime
