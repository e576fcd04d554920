#pragma once

namespace Kezmo::Data::Model {

/// Where a data file lives.
enum class KezAppDataPath {
  Default,             ///< Under the application's own data folder, which holds the content.
  PersistentDataPath,  ///< Under the folder of the player's data.
  Resources,           ///< Among the built-in resources, with no root in the file system.
};

}  // namespace Kezmo::Data::Model
