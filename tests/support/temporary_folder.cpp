/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with
 * everything in it at the end.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "runtime/base/errors.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "ostrane-XXXXXX";
  // mkdtemp fills in the X's in place, so the string then holds the real name.
  if (!mkdtemp(pattern.data())) throw Runtime::FileError("Couldn't make " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace Testing
