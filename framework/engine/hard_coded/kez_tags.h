#pragma once

#include <string_view>

/// The standard tags of scene objects.
namespace Kezmo::HardCodeds::KezTags {

inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Untagged = "Untagged";

}  // namespace Kezmo::HardCodeds::KezTags
