#pragma once

#include <string_view>

namespace Kezmo {

/// Where an editor's menus list the framework's and the kit's data assets.
namespace KezMenuItems {
inline constexpr std::string_view Path = "Kezmo";
inline constexpr std::string_view Path_ = "Kezmo/";
inline constexpr std::string_view Seperator = "/";
}  // namespace KezMenuItems

/// The same for a game's own.
namespace KezAppMenuItems {
inline constexpr std::string_view Path = "Kezmo App";
inline constexpr std::string_view Path_ = "Kezmo App/";
}  // namespace KezAppMenuItems

}  // namespace Kezmo
