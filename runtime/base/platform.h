#pragma once

#include <string_view>

namespace Runtime {

/// The system that the program runs on.
inline constexpr std::string_view kPlatformName = "Linux";

}  // namespace Runtime
