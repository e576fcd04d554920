#pragma once

#include <limits>
#include <ranges>

#include "framework/core/extensions/kez_scene_object_ext.h"

namespace Kezmo::Extensions::KezComponentExt {

template <class T>
Runtime::Ref<T> AddComponent(Runtime::Ref<Runtime::Component> src) {
  return src->GetObject().Add<T>();
}

/// Looks at the component's own object only.
template <class T>
Runtime::Ref<T> GetOrAddComponent(Runtime::Ref<Runtime::Component> src) {
  return KezSceneObjectExt::GetOrAddComponent<T>(src->GetObject());
}

template <class T>
bool HasComponent(Runtime::Ref<Runtime::Component> src) {
  return KezSceneObjectExt::HasComponent<T>(src->GetObject());
}

inline bool HasComponent(Runtime::Ref<Runtime::Component> src, const Runtime::TypeInfo& type,
                         Runtime::Ref<Runtime::Component>& component) {
  return KezSceneObjectExt::HasComponent(src->GetObject(), type, component);
}

/// Of some Refs to components, the first that is nearest. It passes over missing ones, and is false
/// when none is left.
template <std::ranges::input_range Components>
auto GetClosest(Components&& collection, Runtime::Vector3 toPoint) {
  std::ranges::range_value_t<Components> closest;
  float least = std::numeric_limits<float>::infinity();
  for (const auto& each : collection) {
    if (!each) continue;
    const float squared = Runtime::SquaredLength(each->GetTransform().Position() - toPoint);
    if (squared < least) {
      least = squared;
      closest = each;
    }
  }
  return closest;
}

/// The same around `src`, but a missing element throws NullReferenceError.
template <std::ranges::input_range Components>
auto GetSoClosest(Runtime::Ref<Runtime::Component> src, Components&& list) {
  const Runtime::Vector3 from = src->GetTransform().Position();
  std::ranges::range_value_t<Components> closest;
  float least = std::numeric_limits<float>::max();
  for (const auto& each : list) {
    const float distance = glm::distance(each->GetTransform().Position(), from);
    if (distance < least) {
      least = distance;
      closest = each;
    }
  }
  return closest;
}

}  // namespace Kezmo::Extensions::KezComponentExt
