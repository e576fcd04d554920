#pragma once

#include <optional>
#include <string_view>

#include "runtime/base/color.h"
#include "runtime/base/math.h"

namespace Kezmo::Extensions::KezGuiSkinExt {

/// The look of debug labels, of which there is only one.
struct GuiSkin {};

/// A debug label at a point of the world. The debug overlay shows no text, so this draws nothing.
inline void DrawText(const GuiSkin& /*src*/, std::string_view /*text*/,
                     Runtime::Vector3 /*position*/,
                     std::optional<Runtime::Color> /*color*/ = std::nullopt, int /*fontSize*/ = 0,
                     float /*yOffset*/ = 0) {}

}  // namespace Kezmo::Extensions::KezGuiSkinExt
