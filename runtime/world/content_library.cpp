/*
 * Turns content paths into parsed JSON, and JSON into assets and template roots that are shared by
 * everyone who asks for them. Load and LoadInline both go through LoadOnce, which finds earlier
 * results by the identity of their JSON and counts how deeply loads are nested. Each new object is
 * remembered before its references are followed, so circular references end at the object already
 * made. Only when the outermost load ends are its assets listed and given OnCreate, or, after a
 * failure, is everything it made released.
 */
#include "runtime/world/content_library.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "runtime/world/application.h"
#include "runtime/world/object_reader.h"
#include "runtime/world/owner.h"
#include "runtime/world/world.h"

namespace Runtime {
namespace {

namespace fs = std::filesystem;

fs::path InsideContent(const std::string& path) {
  const fs::path relative(path);
  // Any ".." part is refused, even in a path like "a/../b" that would end up inside the folder.
  if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) {
    throw ArgumentError("path", fmt::format("\"{}\" leads out of the content folder", path));
  }
  return Application::Current().ContentFolder() / relative;
}

Asset& MakeAsset(const TypeInfo& type) {
  Object& made = ObjectTable::Make(type);
  if (auto* asset = dynamic_cast<Asset*>(&made)) return *asset;
  ObjectTable::Release(made);
  throw InvalidCastError(type.name + " is not an asset");
}

}  // namespace

fs::path ContentLibrary::FileOf(const std::string& path) const {
  return InsideContent(path + ".json");
}

bool ContentLibrary::Has(const std::string& path) const {
  std::error_code ignored;
  // A document that was already read counts without a look at the disk. A missing file gives
  // false, but a path that leaves the folder still throws.
  return documents.contains(path) || fs::is_regular_file(FileOf(path), ignored);
}

std::vector<std::string> ContentLibrary::List(const std::string& folder) const {
  const fs::path& content = Application::Current().ContentFolder();
  std::vector<std::string> paths;
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(InsideContent(folder), absent)) {
    if (entry.path().extension() != ".json") continue;
    // Under the content folder, "ui/Menu.json" becomes "ui/Menu", the form that the other methods
    // take.
    paths.push_back(entry.path().lexically_relative(content).replace_extension());
  }
  std::ranges::sort(paths);
  return paths;
}

JsonValue ContentLibrary::Json(const std::string& path) {
  auto document = documents.find(path);
  if (document == documents.end()) {
    // The file is read before the entry is made, so a failed read leaves nothing behind and a
    // later call tries again.
    document = documents.try_emplace(path, Files::Read(FileOf(path)), path + ".json").first;
  }
  return document->second.Root();
}

bool ContentLibrary::MayHold(const std::string& path, const TypeInfo& wanted) {
  const JsonValue json = Json(path);
  if (const auto type = json.Find("type")) {
    return NamedType(type->AsText(), *type).IsAssignableTo(wanted);
  }
  // For a component type this is only a maybe: the root's components are not looked at, so Load
  // can still come back empty.
  const bool isTemplate = json.Find("components") || json.Find("children") || json.Find("template");
  return isTemplate && !wanted.IsAssignableTo(TypeOf<Asset>());
}

Ref<Object> ContentLibrary::Load(const std::string& path, const TypeInfo& wanted) {
  const JsonValue json = Json(path);
  const Ref<Object> loaded = LoadOnce(json, [&] {
    const auto type = json.Find("type");
    if (!type) return ReadTemplate(path);
    ReadAsset(json, NamedType(type->AsText(), *type), fs::path(path).filename());
  });

  // The cache holds what the file made, whatever type was asked for first. A template is therefore
  // narrowed down here on each call, to its root or to a component on it.
  if (wanted.isInstance(*loaded)) return loaded;
  const Ref<SceneObject> root = loaded.As<SceneObject>();
  return root ? root->Find(wanted) : nullptr;
}

Ref<Asset> ContentLibrary::LoadInline(const JsonValue& json, const TypeInfo& wanted) {
  const Ref<Object> loaded = LoadOnce(json, [&] {
    const auto named = json.Find("type");
    const TypeInfo& type = named ? NamedType(named->AsText(), *named) : wanted;
    if (!type.IsAssignableTo(wanted)) json.Fail(fmt::format("{} is no {}", type.name, wanted.name));
    ReadAsset(json, type, type.name);
  });
  return loaded.As<Asset>();
}

Ref<Asset> ContentLibrary::CreateAsset(const TypeInfo& type) {
  // Listed before its OnCreate runs, so code called from there already finds it among the loaded
  // assets.
  const Ref<Asset> asset = assets.emplace_back(MakeAsset(type));
  Owner(asset).Guard([&] { asset->OnCreate(); });
  return asset;
}

void ContentLibrary::DestroyAsset(Asset& asset) {
  // It leaves the list first, so that DisableAssets can't call its OnDisable again. The release
  // comes last because the hook still needs the object.
  std::erase_if(assets, [&](const Ref<Asset>& each) { return each.Handle() == asset.GetHandle(); });
  Owner(asset).Guard([&] { asset.OnDisable(); });
  ObjectTable::Release(asset);
}

void ContentLibrary::DisableAssets() {
  // The loop walks a list of its own, so an OnDisable that creates or destroys assets doesn't
  // disturb it.
  for (const Ref<Asset>& asset : std::exchange(assets, {})) {
    if (asset) Owner(asset).Guard([&] { asset->OnDisable(); });
  }
}

const TypeInfo& ContentLibrary::NamedType(std::string_view name, const JsonValue& place) {
  const TypeInfo* type = Application::Current().Types().Find(name);
  if (!type) place.Fail(fmt::format("there is no type \"{}\"", name));
  return *type;
}

Ref<Object> ContentLibrary::LoadOnce(const JsonValue& json, const std::function<void()>& read) {
  // A place not seen before gets an empty entry here, which tests false and leads to a read.
  if (const Ref<Object> known = loadedByPlace[json.Identity()]) return known;

  ++loadDepth;
  try {
    read();
  } catch (...) {
    if (--loadDepth == 0) ForgetUnfinished();
    throw;
  }
  // If A refers to B and B back to A, B finishes at depth 1 and nothing is announced. When A
  // brings the depth to 0, both get their OnCreate.
  if (--loadDepth == 0) AnnounceFinished();
  return loadedByPlace[json.Identity()];
}

void ContentLibrary::Remember(const JsonValue& json, Object& object) {
  loadedByPlace[json.Identity()] = object;
  unfinished.emplace_back(object);
}

void ContentLibrary::ReadAsset(const JsonValue& json, const TypeInfo& type, std::string name) {
  if (!type.makeObject || !type.IsAssignableTo(TypeOf<Asset>())) {
    json.Fail(fmt::format("{} is not an asset that can be made", type.name));
  }
  Asset& asset = MakeAsset(type);
  const auto givenName = json.Find("name");
  // This has to come before the fields are read: a field that leads back here finds this asset,
  // and if one fails, ForgetUnfinished can release it.
  Remember(json, asset);
  if (givenName) name = givenName->AsText();
  asset.SetName(std::move(name));
  asset.Identify(json.Place());
  // A fresh reader has no current component, so references in an asset are either written inline
  // or start with "@".
  ObjectReader().ReadAsset(json, asset);
}

void ContentLibrary::ReadTemplate(const std::string& path) {
  ObjectReader reader;
  // References are resolved in Finish, so the root is remembered between the two halves. A
  // template that refers to its own file then gets this root instead of drafting another.
  Remember(Json(path), reader.DraftTemplate(path));
  reader.Finish();
}

void ContentLibrary::ForgetUnfinished() {
  // These assets have had no OnCreate and are not in `assets` yet, so they are released without an
  // OnDisable.
  for (const Ref<Object>& object : std::exchange(unfinished, {})) {
    if (const auto root = object.As<SceneObject>()) {
      World::Release(*root);
    } else if (object) {
      ObjectTable::Release(*object);
    }
  }
}

void ContentLibrary::AnnounceFinished() {
  std::vector<Ref<Asset>> finished;
  for (const Ref<Object>& object : std::exchange(unfinished, {})) {
    if (const auto asset = object.As<Asset>()) finished.push_back(asset);
  }
  // The whole batch is listed before the first OnCreate, so each of these hooks can find the
  // others. One that loads more starts a new outermost load, as the depth is 0 and `unfinished` is
  // empty.
  assets.insert(assets.end(), finished.begin(), finished.end());
  for (const Ref<Asset>& asset : finished) Owner(asset).Guard([&] { asset->OnCreate(); });
}

}  // namespace Runtime
