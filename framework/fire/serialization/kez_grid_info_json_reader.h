#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/fire/serialization/kez_grid_info_serialization.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {

/// Takes the keys in any order, and either copy of a value. Of two copies, the field's counts.
class KezGridInfoJsonReader : public IKezGridInfoReader {
 public:
  /// Without a file, it can only read a text.
  explicit KezGridInfoJsonReader(std::shared_ptr<IKezGridInfoFileInfo> fileInfo = nullptr)
      : fileInfo(std::move(fileInfo)) {}

  std::shared_ptr<IKezGridInfoFileInfo> FileInfo() const override { return fileInfo; }
  std::shared_ptr<Model::KezGridInfo> Read() const override;
  std::shared_ptr<Model::KezGridInfo> Read(std::string_view text) const override;

 private:
  std::shared_ptr<IKezGridInfoFileInfo> fileInfo;
};

namespace Extensions::KezStringExt {

/// The grid of that name in the player's data folder; null when there is none.
std::shared_ptr<Model::KezGridInfo> ReadJsonGridInfoByFileName(const std::string& src);

}  // namespace Extensions::KezStringExt
}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
