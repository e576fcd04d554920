#pragma once

namespace Kezmo::HardCodeds {

/// The numbers of the standard layers. There is no layer 3 among them.
namespace KezLayers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
}  // namespace KezLayers

namespace KezLayerMasks {
inline constexpr int Everything = -1;
inline constexpr int Nothing = 0;
inline constexpr int Default = 1 << KezLayers::Default;
inline constexpr int TransparentFX = 1 << KezLayers::TransparentFX;
inline constexpr int IgnoreRaycast = 1 << KezLayers::IgnoreRaycast;
inline constexpr int Water = 1 << KezLayers::Water;
inline constexpr int UI = 1 << KezLayers::UI;
}  // namespace KezLayerMasks

}  // namespace Kezmo::HardCodeds
