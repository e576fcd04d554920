#pragma once

#include <string>
#include <utility>

#include "framework/fire/serialization/kez_grid_info_serialization.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {

/// Data/GridInfos/<name>.json in the player's data folder.
class KezDefaultGridInfoJsonFileInfo : public IKezGridInfoFileInfo {
 public:
  explicit KezDefaultGridInfoJsonFileInfo(std::string fileName) : fileName(std::move(fileName)) {}

  std::string DirectoryName() const override { return "GridInfos"; }
  std::string FileName() const override { return fileName; }
  std::string FileNameExtension() const override { return ".json"; }
  std::string RootDirectoryName() const override { return "Data"; }
  std::string GetFullDirectoryPath() const override;
  std::string GetFullPath() const override;

 private:
  std::string fileName;
};

/// The same place as the default.
class KezPersistentGridInfoJsonFileInfo : public KezDefaultGridInfoJsonFileInfo {
 public:
  using KezDefaultGridInfoJsonFileInfo::KezDefaultGridInfoJsonFileInfo;
};

/// Data/GridInfos/<name>: a resource for reading, and a file below the working folder for writing.
class KezResourcesGridInfoJsonFileInfo : public KezDefaultGridInfoJsonFileInfo {
 public:
  using KezDefaultGridInfoJsonFileInfo::KezDefaultGridInfoJsonFileInfo;

  std::string GetFullDirectoryPath() const override;
  std::string GetFullPath() const override;
};

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
