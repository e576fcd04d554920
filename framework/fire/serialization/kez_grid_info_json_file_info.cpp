/*
 * Joins the parts of a grid file's path with forward slashes. The default kind starts at the
 * application's data folder, the resources kind at the root directory's name, which leaves its
 * path relative.
 */
#include "framework/fire/serialization/kez_grid_info_json_file_info.h"

#include "runtime/world/application.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {

std::string KezDefaultGridInfoJsonFileInfo::GetFullDirectoryPath() const {
  const std::string dataFolder = Runtime::Application::Current().DataFolder();
  return dataFolder + "/" + RootDirectoryName() + "/" + DirectoryName();
}

std::string KezDefaultGridInfoJsonFileInfo::GetFullPath() const {
  return GetFullDirectoryPath() + "/" + FileName() + FileNameExtension();
}

std::string KezResourcesGridInfoJsonFileInfo::GetFullDirectoryPath() const {
  return RootDirectoryName() + "/" + DirectoryName();
}

std::string KezResourcesGridInfoJsonFileInfo::GetFullPath() const {
  // No extension here: "arena" gives Data/GridInfos/arena.
  return GetFullDirectoryPath() + "/" + FileName();
}

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
