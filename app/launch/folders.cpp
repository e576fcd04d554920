/*
 * Finds the folder the game reads from and the one it saves to, without depending on the working
 * directory.
 */
#include "app/launch/folders.h"

#include <cstdlib>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/graphics/text/font.h"

namespace Launch {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path.
fs::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

fs::path ContentFolder() {
  // The link leads to the program itself, so /opt/game/play gives /opt/game/content.
  fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  if (!fs::exists(folder)) {
    throw Runtime::FileError(
        fmt::format("{} is missing: run ./play to set it up again", folder.string()));
  }
  Runtime::Font::Check(folder);
  return folder;
}

fs::path DefaultDataFolder() {
  // With XDG_DATA_HOME=/data this gives /data/ostrane. A relative value counts as unset, and HOME
  // is tried next.
  if (const fs::path data = PathIn("XDG_DATA_HOME"); !data.empty()) return data / "ostrane";
  if (const fs::path home = PathIn("HOME"); !home.empty()) return home / ".local/share/ostrane";
  throw Runtime::FileError("There is no home folder to save in: name a folder with --data-dir");
}

}  // namespace Launch
