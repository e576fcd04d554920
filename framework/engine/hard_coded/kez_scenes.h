#pragma once

/// Places in the scene list.
namespace Kezmo::HardCodeds::KezScenes {

inline constexpr int Boot = 0;

}  // namespace Kezmo::HardCodeds::KezScenes
