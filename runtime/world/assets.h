#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/type_builder.h"
#include "runtime/world/asset.h"

// Paths have no extension. T is a kind of Asset, or, for a template, SceneObject or a component of
// its root. A file with a fault in it throws a JsonError that names the place.
namespace Runtime {

template <class T>
std::vector<Ref<T>> RefsAs(const std::vector<Ref<Object>>& objects) {
  std::vector<Ref<T>> matching;
  for (const Ref<Object>& object : objects) {
    if (const Ref<T> match = object.As<T>()) matching.push_back(match);
  }
  return matching;
}

/// Data assets and templates by their path under the content folder.
namespace Assets {

Ref<Object> Load(std::string_view path, const TypeInfo& type);
Ref<Asset> Create(const TypeInfo& type);
std::vector<Ref<Object>> AllLoaded();

/// Throws FileError when there is no such file, and InvalidCastError when it holds no T.
template <class T>
Ref<T> Load(std::string_view path) {
  return Ref<T>(Load(path, TypeOf<T>()).Handle());
}

/// A new asset in memory, with no name. It lasts until it is destroyed or the run ends.
template <class T>
Ref<T> Create() {
  return Ref<T>(Create(TypeOf<T>()).Handle());
}

/// Every asset that has been loaded or made and is a T, oldest first.
template <class T>
std::vector<Ref<T>> Loaded() {
  return RefsAs<T>(AllLoaded());
}

}  // namespace Assets

/// The content's "resources" folder, where code looks things up that may not be there.
namespace Resources {

Ref<Object> Load(std::string_view path, const TypeInfo& type);
std::vector<Ref<Object>> LoadAll(std::string_view folder, const TypeInfo& type);

/// False when there is no such file, or it holds no T.
template <class T>
Ref<T> Load(std::string_view path) {
  return Ref<T>(Load(path, TypeOf<T>()).Handle());
}

/// Every T in `folder` and the folders below it, in the order of their paths. Loads nothing else.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
  return RefsAs<T>(LoadAll(folder, TypeOf<T>()));
}

/// The text of the resource's JSON file, for a format that is neither asset nor template.
std::optional<std::string> ReadText(std::string_view path);

}  // namespace Resources
}  // namespace Runtime
