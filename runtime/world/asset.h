#pragma once

#include <string>
#include <string_view>

#include "runtime/reflect/ref.h"

namespace Runtime {

/// Data that belongs to no scene: a material, a clip, a table of prices. One that is read from the
/// content is shared by everything that names it, and lasts for the run.
class Asset : public Object {
 public:
  /// That of its file without folder and extension, unless it was given another.
  const std::string& Name() const { return assetName; }
  void SetName(std::string name) { assetName = std::move(name); }
  std::string LogName() const override { return assetName; }

  /// Removes at once an asset that was made in memory. Throws InvalidOperationError for others.
  void Destroy();

  /// After its fields were read from a content file. Throwing refuses that file.
  virtual void OnValidate() {}
  /// Once it is loaded or made.
  virtual void OnCreate() {}
  /// When it is destroyed or the run ends.
  virtual void OnDisable() {}

 protected:
  Asset() = default;

 private:
  friend class ContentLibrary;

  /// Derives the instance identifier from its place in the content.
  void Identify(std::string_view place);

  std::string assetName;
  bool isFromContent = false;
};

}  // namespace Runtime
