#pragma once

#include <filesystem>

namespace Launch {

/// "content" beside the running program. Throws FileError when it, or its font, is not there.
std::filesystem::path ContentFolder();

/// "ostrane" in the user's folder for data. Throws FileError when the user has none.
std::filesystem::path DefaultDataFolder();

}  // namespace Launch
