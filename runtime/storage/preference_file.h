#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/base/errors.h"
#include "runtime/storage/preference_value.h"

struct sqlite3;

namespace Runtime {

using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFileError : public FileError {
 public:
  enum class Cause { Busy, Damaged, Unavailable };

  PreferenceFileError(Cause cause, const std::string& message) : FileError(message), cause(cause) {}

  const Cause cause;
};

/// A connection to the SQLite file behind the preferences. Failures throw PreferenceFileError. A
/// folder, pipe or device in the place of the file or of a file beside it is unavailable, and is
/// never opened.
class PreferenceFile {
 public:
  /// Makes the file and its folder when they are missing, and checks it for damage.
  static PreferenceFile Open(const std::filesystem::path& path, std::chrono::milliseconds patience);
  /// Reads a file beside which nothing can be written, not even SQLite's own bookkeeping. It
  /// heeds no lock. Empty when that fails too.
  static std::optional<PreferenceValues> Peek(const std::filesystem::path& path);
  /// Logs the kinds of damage that opening passes over without a word.
  static void WarnOfSilentLosses(const std::filesystem::path& path);
  /// Moves a damaged file and its journal out of the way. False when that fails.
  static bool SetAside(const std::filesystem::path& path, std::string_view reason);

  /// How long the calls below wait for another connection's lock.
  void SetPatience(std::chrono::milliseconds patience);

  /// A number that changes whenever another connection has written.
  std::int64_t Version();
  PreferenceValues ReadAll();
  void Write(const std::string& key, const PreferenceValue& value);
  void Erase(const std::string& key);
  /// Keeps all the writes of `work` or none, and lets no other connection write in between.
  void Transact(const std::function<void()>& work);
  /// Makes what was written outlast a power cut. It takes milliseconds.
  void Checkpoint();

 private:
  PreferenceFile(const std::string& name, int flags);
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace Runtime
