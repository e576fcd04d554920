#pragma once

#include <memory>
#include <utility>

#include "framework/fire/serialization/kez_grid_info_serialization.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {

/// Throws JsonError for a grid with a number that is not finite.
class KezGridInfoJsonWriter : public IKezGridInfoWriter {
 public:
  explicit KezGridInfoJsonWriter(std::shared_ptr<IKezGridInfoFileInfo> fileInfo)
      : fileInfo(std::move(fileInfo)) {}

  std::shared_ptr<IKezGridInfoFileInfo> FileInfo() const override { return fileInfo; }
  void Write(const Model::KezGridInfo& gridInfo) const override;

 private:
  std::shared_ptr<IKezGridInfoFileInfo> fileInfo;
};

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
