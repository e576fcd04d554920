#include "runtime/base/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "runtime/base/errors.h"
#include "runtime/base/log.h"

namespace Runtime::Files {
namespace {

namespace fs = std::filesystem;
using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::error_code LastError() { return {errno, std::generic_category()}; }

FileError Failure(std::string_view action, const fs::path& path, std::error_code reason) {
  return FileError(fmt::format("Couldn't {} {}: {}", action, path.string(), reason.message()));
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
  const OpenFile file(std::fopen(path.c_str(), "wbe"), std::fclose);
  const bool written =
      file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? std::error_code() : LastError();
}

/// Makes a rename outlast a power cut. The file itself is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::string Read(const fs::path& path) {
  const OpenFile file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) throw Failure("read", path, LastError());

  std::string bytes;
  std::error_code noSize;
  if (const auto size = fs::file_size(path, noSize); !noSize) bytes.reserve(size);
  char block[1 << 16];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
    bytes.append(block, count);
  }
  if (std::ferror(file.get())) throw Failure("read", path, LastError());
  return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Two copies of the program may write the same file at the same time.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());

  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) error = WriteAndSync(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    throw Failure("write", path, error);
  }
  SyncFolder(folder);
}

void Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) throw Failure("delete", path, error);
}

bool KeepAsDamaged(const fs::path& path, std::string_view reason) {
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
