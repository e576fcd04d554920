/*
 * Finds, makes and lists assets through the run's ContentLibrary. Assets takes content paths as
 * they are and throws when a file doesn't hold the wanted type; Resources looks below resources/
 * and answers a missing file with nothing.
 */
#include "runtime/world/assets.h"

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "runtime/world/content_library.h"

namespace Runtime {
namespace {

ContentLibrary& Library() { return Run::Get<ContentLibrary>(); }

std::string InResources(std::string_view path) { return fmt::format("resources/{}", path); }

}  // namespace

Ref<Object> Assets::Load(std::string_view path, const TypeInfo& type) {
  const Ref<Object> loaded = Library().Load(std::string(path), type);
  if (!loaded) throw InvalidCastError(fmt::format("{}.json holds no {}", path, type.name));
  return loaded;
}

Ref<Asset> Assets::Create(const TypeInfo& type) { return Library().CreateAsset(type); }

std::vector<Ref<Object>> Assets::AllLoaded() {
  const std::vector<Ref<Asset>> assets = Library().LoadedAssets();
  return {assets.begin(), assets.end()};
}

Ref<Object> Resources::Load(std::string_view path, const TypeInfo& type) {
  const std::string resource = InResources(path);
  // Asking first turns a missing file into null. A file of another type gives null as well, where
  // Assets::Load throws.
  return Library().Has(resource) ? Library().Load(resource, type) : nullptr;
}

std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
  std::vector<Ref<Object>> loaded;
  for (const std::string& path : Library().List(InResources(folder))) {
    // A first sieve by path and type; Load may still return null, so its result is checked too.
    if (!Library().MayHold(path, type)) continue;
    if (const Ref<Object> object = Library().Load(path, type)) loaded.push_back(object);
  }
  return loaded;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  const std::string resource = InResources(path);
  // Keeps a missing file apart from an empty one, which gives an empty string.
  if (!Library().Has(resource)) return std::nullopt;
  return Files::Read(Library().FileOf(resource));
}

}  // namespace Runtime
