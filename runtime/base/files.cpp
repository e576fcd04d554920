#include "runtime/base/files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/base/errors.h"
#include "runtime/base/log.h"

namespace Runtime::Files {
namespace {

namespace fs = std::filesystem;

/// A descriptor that is closed with it.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int operator*() const { return number; }

 private:
  const int number;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

FileError Failure(std::string_view action, const fs::path& path, std::error_code reason) {
  return FileError(fmt::format("Couldn't {} {}: {}", action, path.string(), reason.message()));
}

std::error_code NotARegularFile() { return std::make_error_code(std::errc::not_supported); }

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
  // A pipe in the way would wait for a reader; opened this way, it is refused instead.
  const Descriptor file(
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666));
  struct stat status {};
  if (*file < 0 || fstat(*file, &status) != 0) return LastError();
  if (!S_ISREG(status.st_mode)) return NotARegularFile();
  while (!bytes.empty()) {
    const ssize_t count = write(*file, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) bytes.remove_prefix(count);
  }
  return fsync(*file) == 0 ? std::error_code() : LastError();
}

std::string ReadFrom(const fs::path& path, std::uintmax_t offset) {
  std::ifstream file(path, std::ios::binary);
  if (!file.seekg(static_cast<std::streamoff>(offset))) throw FileError("it can't be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Leaves only whole lines, and no more of them than fit in `keptSize`.
void Trim(const fs::path& path, std::uintmax_t size, std::size_t keptSize) {
  const bool isCut = size > keptSize;
  std::string kept = ReadFrom(path, isCut ? size - keptSize : 0);
  kept.erase(kept.rfind('\n') + 1);
  if (isCut) kept.erase(0, kept.find('\n') + 1);
  Write(path, kept);
}

/// Makes a rename outlast a power cut. The file itself is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

bool IsOtherThanAFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status found = fs::status(path, error);
  return fs::exists(found) && !fs::is_regular_file(found);
}

std::string Read(const fs::path& path) {
  // Opening a pipe or a terminal to read would wait for the other end. Opened this way, nothing is
  // waited for, and only what shows itself to be a file is read.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (*file < 0 || fstat(*file, &status) != 0) throw Failure("read", path, LastError());
  if (!S_ISREG(status.st_mode)) {
    throw FileError(fmt::format("Couldn't read {}: it is not a regular file", path.string()));
  }

  std::string bytes;
  bytes.reserve(status.st_size);
  char block[1 << 16];
  for (ssize_t count; (count = read(*file, block, sizeof block)) != 0;) {
    if (count > 0) {
      bytes.append(block, count);
    } else if (errno != EINTR) {
      throw Failure("read", path, LastError());
    }
  }
  return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Two copies of the program may write the same file at the same time.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
  // A pipe, a folder or a device is left where someone put it, even at the temporary name.
  if (IsOtherThanAFile(path) || IsOtherThanAFile(temporary)) {
    throw FileError(fmt::format("Couldn't write {}: it is not a regular file", path.string()));
  }

  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) error = WriteAndSync(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    if (!IsOtherThanAFile(temporary)) std::remove(temporary.c_str());
    throw Failure("write", path, error);
  }
  SyncFolder(folder);
}

void AppendLine(const fs::path& path, std::string_view line, std::size_t sizeLimit) {
  const std::size_t keptSize = sizeLimit / 2;
  if (line.size() > keptSize) throw FileError("the line is too long");
  fs::create_directories(path.parent_path());

  const std::uintmax_t size = fs::exists(path) ? fs::file_size(path) : 0;
  // A power cut or a full disk can leave half a line, which would spoil the next one too.
  const bool isTorn = size > 0 && ReadFrom(path, size - 1) != "\n";
  if (isTorn || size + line.size() > sizeLimit) Trim(path, size, keptSize);

  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!(file << line << std::flush)) throw FileError("it can't be written");
}

void Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) throw Failure("delete", path, error);
}

bool KeepAsDamaged(const fs::path& path, std::string_view reason) {
  // A folder, a pipe or a device was put there by someone on purpose, and is theirs to deal with.
  if (IsOtherThanAFile(path)) {
    Log::Error("{} is not a regular file, so it is neither read nor set aside", path.string());
    return false;
  }
  std::error_code error;
  fs::path kept = path.string() + ".damaged";
  for (int number = 2; fs::exists(kept, error); ++number) {
    kept = fmt::format("{}.damaged.{}", path.string(), number);
  }

  fs::rename(path, kept, error);
  if (error) {
    Log::Error("{} is damaged ({}) and can't be set aside: {}", path.string(), reason,
               error.message());
    return false;
  }
  Log::Error("{} is damaged ({}); it is kept as {}", path.string(), reason,
             kept.filename().string());
  return true;
}

}  // namespace Runtime::Files
