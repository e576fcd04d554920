/*
 * Applies sampled clips to transforms and component fields. Mix binds a clip to its channels on
 * first use and adds each track's value, by weight, to the sum of its channel. MixHeld adds what
 * Hold stored, and Show fills each sum up with the rest value, writes it and clears it for the
 * next frame. Clips that animate the same value share one channel. Bindings refer to channels by
 * index, so channels must not be removed or reordered.
 */
#include "runtime/animation/pose.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "runtime/base/errors.h"
#include "runtime/base/log.h"
#include "runtime/world/scene_object.h"

namespace Runtime {
namespace {

using Target = Clip::Target;

/// A crowd that shares a faulty clip has one fault between them.
struct ReportedFaults {
  std::set<std::string> messages;
};

void ReportOnce(const Clip& clip, const Clip::Track& track, const Transform& root,
                std::string_view fault) {
  std::string message = fmt::format("The clip \"{}\" can't animate {} of \"{}\": {}", clip.Name(),
                                    track.name, track.path, fault);
  // `insert` reports true only for a new message. The text leaves out the root, so many objects
  // with the same fault log it once.
  if (Run::Get<ReportedFaults>().messages.insert(message).second) {
    Log::Write(Log::Level::Error, std::move(message), root.LogName());
  }
}

Vector4 ToVector(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The quaternion is built with w first, while the vector keeps it last.
Quaternion ToRotation(Vector4 vector) { return {vector.w, vector.x, vector.y, vector.z}; }

/// 0 for a field that is not made of floats.
int WidthOf(const FieldInfo& field) {
  // Without an address there is no place in the component to read from or write to.
  if (!field.address) return 0;
  const std::type_info& type = *field.valueType;
  if (type == typeid(float)) return 1;
  if (type == typeid(Vector2)) return 2;
  if (type == typeid(Vector3)) return 3;
  return type == typeid(Vector4) || type == typeid(Color) ? 4 : 0;
}

Component& ComponentNamed(const SceneObject& object, std::string_view name) {
  for (Component* component : object.Components()) {
    if (component->GetType().name == name) return *component;
  }
  throw FormatError("the object has no such component");
}

Vector4 Sample(const Clip::Track& track, float time, Vector4 rest) {
  const Vector4 value = track.curve.At(time);
  if (track.target != Target::Rotation) return track.isRelative ? rest + value : value;
  // The curve runs through Euler angles, and only its result becomes a quaternion.
  const Quaternion rotation = FromEuler(value);
  // With the rest rotation on the left, a "turn" goes about the object's own axes at rest.
  return ToVector(track.isRelative ? ToRotation(rest) * rotation : rotation);
}

}  // namespace

void Pose::Mix(const Transform& root, const Clip& clip, float time, float weight) {
  const Binding& binding = Bind(root, clip);
  for (std::size_t track = 0; track < binding.places.size(); ++track) {
    // The track found nothing when the clip was bound, and Bind has logged it.
    if (!binding.places[track]) continue;
    Channel& channel = channels[*binding.places[track]];
    channel.Add(Sample(clip.Tracks()[track], time, channel.rest), weight);
  }
}

void Pose::MixHeld(float weight) {
  for (Channel& channel : channels) {
    if (channel.held) channel.Add(*channel.held, weight);
  }
}

void Pose::Show() {
  for (Channel& channel : channels) {
    // Remembers the last frame as well: a channel that has just lost its last clip is written once
    // more, at rest, and not again after that.
    const bool wasShown = std::exchange(channel.isShown, channel.weight > 0);
    if ((channel.isShown || wasShown) && channel.component) {
      // A clip at weight 0.25 that wants 8 over a rest of 4 gives 2 + 3 = 5.
      channel.Add(channel.rest, 1 - channel.weight);
      channel.Write(channel.sum);
    }
    // Cleared even when nothing was written, or this frame's sum would leak into the next.
    channel.sum = {};
    channel.weight = 0;
  }
}

bool Pose::Hold() {
  for (Channel& channel : channels) {
    // Values from an earlier Hold must not come back through MixHeld.
    channel.held.reset();
    // Read from the component, because Show has already cleared the sum.
    if (channel.isShown && channel.component) channel.held = channel.Read();
  }
  return std::ranges::any_of(channels, &Channel::isShown);
}

const Pose::Binding& Pose::Bind(const Transform& root, const Clip& clip) {
  // A clip is bound once. Later changes below the root, such as an object added at a missing path,
  // are not looked up again.
  const auto known = std::ranges::find(bindings, clip.GetHandle(), &Binding::clip);
  if (known != bindings.end()) return *known;

  Binding& binding = bindings.emplace_back(Binding{clip.GetHandle()});
  for (const Clip::Track& track : clip.Tracks()) {
    // Added before the lookup, which may throw, so that `places` keeps one entry per track and the
    // indices in Mix match.
    std::optional<std::size_t>& place = binding.places.emplace_back();
    try {
      place = PlaceOf(FindChannel(root, track));
    } catch (const FormatError& fault) {
      ReportOnce(clip, track, root, fault.what());
    }
  }
  return binding;
}

Pose::Channel Pose::FindChannel(const Transform& root, const Clip::Track& track) {
  const Ref<Transform> transform = root.FindByPath(track.path);
  if (!transform) throw FormatError("there is no such object");
  if (track.target != Target::Field) return {transform, track.target};

  const std::string_view name = track.name;
  const std::size_t dot = name.find('.');
  // "CanvasGroup.alpha" is split into the component "CanvasGroup" and the field "alpha".
  Component& component = ComponentNamed(transform->GetObject(), name.substr(0, dot));
  const FieldInfo* field = component.GetType().FindField(name.substr(dot + 1));
  const int width = field ? WidthOf(*field) : 0;
  if (width == 0) throw FormatError("the component has no such number, vector or colour");

  const int given = track.curve.Width();
  const bool isOpaqueColor = width == 4 && given == 3;
  // One number fits any width. Otherwise a Vector2 takes keys of two numbers, and keys of three
  // are refused.
  if (given != 1 && given != width && !isOpaqueColor) {
    throw FormatError(fmt::format("its keys have {} numbers, not {}", given, width));
  }
  // This points into the component itself, so Show and Hold check that the component is still
  // there before they use it.
  auto* numbers = static_cast<float*>(field->address(WholeObject(component)));
  return {component, Target::Field, numbers, width};
}

std::size_t Pose::PlaceOf(Channel channel) {
  for (std::size_t place = 0; place < channels.size(); ++place) {
    const Channel& known = channels[place];
    // "position" and "move" of one object have the same target and so meet here, which lets them
    // blend.
    if (known.component == channel.component && known.target == channel.target &&
        known.field == channel.field) {
      return place;
    }
  }
  // Only a new channel reads its rest. For a known one the current value may already be animated.
  channel.rest = channel.Read();
  channels.push_back(channel);
  return channels.size() - 1;
}

Vector4 Pose::Channel::Read() const {
  const Transform& transform = component->GetTransform();
  switch (target) {
    case Target::Position:
      return {transform.LocalPosition(), 0};
    case Target::Rotation:
      return ToVector(transform.LocalRotation());
    case Target::Scale:
      return {transform.LocalScale(), 0};
    case Target::Field:
      break;
  }
  Vector4 value;
  // Copies only the field's own numbers. Write copies back the same count, so what follows the
  // field in memory is untouched.
  std::memcpy(&value.x, field, width * sizeof(float));
  return value;
}

void Pose::Channel::Write(Vector4 value) const {
  Transform& transform = component->GetTransform();
  switch (target) {
    case Target::Position:
      return transform.SetLocalPosition(value);
    case Target::Rotation:
      return transform.SetLocalRotation(ToRotation(value));
    case Target::Scale:
      return transform.SetLocalScale(value);
    case Target::Field:
      std::memcpy(field, &value.x, width * sizeof(float));
  }
}

void Pose::Channel::Add(Vector4 value, float valueWeight) {
  // A quaternion and its negative are one rotation; the nearer of the two blends the short way.
  if (target == Target::Rotation && glm::dot(sum, value) < 0) value = -value;
  // The first value meets a sum of zero and keeps its sign; later ones are turned towards the sum.
  sum += value * valueWeight;
  weight += valueWeight;
}

}  // namespace Runtime
