#pragma once

#include <string>

#include "runtime/world/scenes.h"

namespace Kezmo::HyperCasual::Level::Model {

/// A scene of the scene list whose name makes it a level.
struct KhcLevelScene {
  void LoadAsync(Runtime::LoadMode mode = Runtime::LoadMode::Single) const {
    Runtime::Scenes::LoadInBackground(BuildIndex, mode);
  }

  void Load(Runtime::LoadMode mode = Runtime::LoadMode::Single) const {
    Runtime::Scenes::Load(BuildIndex, mode);
  }

  bool IsTutorial = false;
  int BuildIndex = 0;
  int LevelIndex = 0;  ///< The number that its name ends in.
  std::string Name;
  std::string Path;
};

}  // namespace Kezmo::HyperCasual::Level::Model
