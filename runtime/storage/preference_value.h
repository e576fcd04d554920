#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Runtime {

/// The first alternative stands for a null or a blob, which only another program can have stored.
using PreferenceValue = std::variant<std::monostate, std::int64_t, double, std::string>;

}  // namespace Runtime
