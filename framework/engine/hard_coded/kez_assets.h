#pragma once

#include <string>
#include <string_view>

/// The standard folders of a project's assets: `KezAssets::Prefabs.Get("Coin")`.
namespace Kezmo::HardCodeds::KezAssets {

struct Folder {
  std::string Path_() const { return std::string(Path) + '/'; }
  /// Takes `resource` as it is, with no check.
  std::string Get(std::string_view resource) const { return Path_().append(resource); }

  std::string_view Path;
};

inline constexpr Folder Animations{"Animations"};
inline constexpr Folder Animators{"Animators"};
inline constexpr Folder Data{"Data"};
inline constexpr Folder Fonts{"Fonts"};
inline constexpr Folder Materials{"Materials"};
inline constexpr Folder Models{"Models"};
inline constexpr Folder PhysicMaterials{"PhysicMaterials"};
inline constexpr Folder Prefabs{"Prefabs"};
inline constexpr Folder Shaders{"Shaders"};
inline constexpr Folder Textures{"Textures"};

}  // namespace Kezmo::HardCodeds::KezAssets
