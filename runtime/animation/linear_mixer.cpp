/*
 * Binds a mixer's content to its fields and refuses entries that Playback could not blend.
 */
#include "runtime/animation/linear_mixer.h"

#include <algorithm>

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void LinearMixer::Entry::Describe(TypeBuilder<Entry>& type) {
  type.Field("clip", &Entry::clip);
  type.Field("at", &Entry::at);
}

void LinearMixer::Describe(TypeBuilder<LinearMixer>& type) {
  type.Field("clips", &LinearMixer::clips);
  type.Field("parameter", &LinearMixer::parameter);
}

void LinearMixer::OnValidate() {
  // Playback reads every entry's clip without a check, so none may be missing.
  if (clips.empty() || std::ranges::any_of(clips, [](const Entry& entry) { return !entry.clip; })) {
    throw FormatError("a mixer needs entries, each with a clip");
  }
  // Equal neighbours fail too: two clips at 1 would make Playback::ShareOf divide by 0.
  if (std::ranges::adjacent_find(clips, std::greater_equal(), &Entry::at) != clips.end()) {
    throw FormatError("\"at\" has to rise from clip to clip");
  }
}

}  // namespace Runtime
