#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file reads and writes that never leave half a file behind. Failures throw FileError.
namespace Runtime::Files {

/// Whether something other than a regular file (a folder, a pipe, a device) stands at `path`, a
/// link followed. Such a thing is never opened, moved or replaced here.
bool IsOtherThanAFile(const std::filesystem::path& path);

/// Fails at once for what is not a regular file (a folder, a pipe, a device), and reads nothing.
std::string Read(const std::filesystem::path& path);

/// Makes missing folders, writes under a temporary name, syncs and renames. When it fails, an
/// earlier file is as it was.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Adds `line`, which ends in a newline, to a file of lines that is kept within `sizeLimit` bytes:
/// before the file would outgrow it, its older half goes. So does half a line that a failed append
/// left. A line longer than half the limit is refused. Throws FileError or filesystem_error.
void AppendLine(const std::filesystem::path& path, std::string_view line, std::size_t sizeLimit);

/// A file that is not there counts as deleted.
void Delete(const std::filesystem::path& path);

/// Renames a file that can't be read to its name plus ".damaged", so that nothing overwrites it,
/// and logs that with `reason`. A file kept earlier stays: the new one gets a number as well.
/// Returns false, and logs that too, when the file can't be moved. What is not a regular file is
/// never moved.
bool KeepAsDamaged(const std::filesystem::path& path, std::string_view reason);

}  // namespace Runtime::Files
