#pragma once

#include "runtime/world/scene_object.h"

namespace Kezmo::HyperCasual {

/// `cache` when it is set, else the T on the object of `character` or the first among its
/// descendants, which it then remembers.
template <class T>
Runtime::Ref<T> FindPartOnce(const Runtime::Component& character, Runtime::Ref<T>& cache) {
  if (!cache) cache = character.GetObject().Find<T>();
  if (!cache) cache = character.GetObject().FindInChildren<T>();
  return cache;
}

}  // namespace Kezmo::HyperCasual
