#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/reflect/json_document.h"
#include "runtime/world/asset.h"

namespace Runtime {

/// The files under the content folder, and the assets and templates made from them, each read once
/// per run. Paths have no extension. Callers outside this folder use Assets and Resources.
class ContentLibrary {
 public:
  /// Throws ArgumentError for a path that would leave the content folder.
  std::filesystem::path FileOf(const std::string& path) const;
  bool Has(const std::string& path) const;
  /// The paths of the files in and below `folder`, sorted.
  std::vector<std::string> List(const std::string& folder) const;
  JsonValue Json(const std::string& path);

  /// Whether loading the file can give a `wanted`, judged without loading it.
  bool MayHold(const std::string& path, const TypeInfo& wanted);
  /// The file's asset, its template, or a component of that template's root: whichever is a
  /// `wanted`. False when none is.
  Ref<Object> Load(const std::string& path, const TypeInfo& wanted);
  /// An asset that is written out in place of a reference. Its "type" defaults to `wanted`.
  Ref<Asset> LoadInline(const JsonValue& json, const TypeInfo& wanted);

  Ref<Asset> CreateAsset(const TypeInfo& type);
  void DestroyAsset(Asset& asset);
  std::vector<Ref<Asset>> LoadedAssets() const { return assets; }
  /// Calls every asset's OnDisable, as the run ends.
  void DisableAssets();

  /// The registered type that `name` stands for, or else a failure at `place`.
  static const TypeInfo& NamedType(std::string_view name, const JsonValue& place);

 private:
  Ref<Object> LoadOnce(const JsonValue& json, const std::function<void()>& read);
  void Remember(const JsonValue& json, Object& object);
  void ReadAsset(const JsonValue& json, const TypeInfo& type, std::string name);
  void ReadTemplate(const std::string& path);
  void ForgetUnfinished();
  void AnnounceFinished();

  std::map<std::string, JsonDocument> documents;
  std::map<const void*, Ref<Object>> loadedByPlace;
  std::vector<Ref<Asset>> assets;

  /// What the outermost load has made so far. Files may refer to one another in a circle, so none
  /// of it is whole before all of it is.
  std::vector<Ref<Object>> unfinished;
  int loadDepth = 0;
};

}  // namespace Runtime
