#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "runtime/base/errors.h"

struct sqlite3;

namespace Runtime {

/// The first alternative stands for a null or a blob, which only another program can have stored.
using PreferenceValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

class PreferenceFileError : public FileError {
 public:
  enum class Cause { Busy, Damaged, Unavailable };

  PreferenceFileError(Cause cause, const std::string& message) : FileError(message), cause(cause) {}

  const Cause cause;
};

/// A connection to the SQLite file behind the preferences. Failures throw PreferenceFileError.
class PreferenceFile {
 public:
  /// Makes the file and its folder when they are missing, and checks it for damage.
  static PreferenceFile Open(const std::filesystem::path& path, std::chrono::milliseconds patience);
  /// Reads a file beside which nothing can be written, not even SQLite's own bookkeeping. It
  /// heeds no lock. Empty when that fails too.
  static std::optional<PreferenceValues> Peek(const std::filesystem::path& path);
  /// Moves a damaged file and its journal out of the way. False when that fails.
  static bool SetAside(const std::filesystem::path& path, std::string_view reason);

  /// How long the calls below wait for another connection's lock.
  void SetPatience(std::chrono::milliseconds patience);

  /// A number that changes whenever another connection has written.
  std::int64_t Version();
  PreferenceValues ReadAll();
  /// Stores the values of `keys`, and deletes those that have none, all or nothing.
  void Write(const PreferenceKeys& keys, const PreferenceValues& values);
  /// Makes what was written outlast a power cut. It takes milliseconds.
  void Checkpoint();

 private:
  PreferenceFile(const std::string& name, int flags);
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace Runtime
