#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/storage/preference_file.h"

namespace Runtime {

/// The run's preferences in memory, and when they meet the file. Preferences is its front.
///
/// Two copies of the program may share the file: each takes in the other's changes before its first
/// use of the store in a frame. A run that could not read the file at its start has built on
/// defaults, so it never writes over saved values that turn up later.
class PreferenceStore {
 public:
  PreferenceStore();

  /// Null for an absent key. Valid until the next call.
  const PreferenceValue* Find(std::string_view key);
  void Set(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);

 private:
  using Cause = PreferenceFileError::Cause;
  using Patience = std::chrono::milliseconds;

  void Open();
  void EndFrame();
  void Checkpoint();
  void CatchUp();

  /// Takes in what others wrote and, when asked, writes the changes. A failure is dealt with, and
  /// its cause returned.
  std::optional<Cause> Exchange(Patience patience, bool writes);
  void Read(Patience patience);
  void Write();
  void Recover(const PreferenceFileError& error, Patience patience);

  const std::filesystem::path path;
  std::optional<PreferenceFile> file;
  std::optional<std::int64_t> versionRead;
  PreferenceValues values;
  PreferenceKeys changedKeys;
  int framesUntilRetry = 0;
  bool isCaughtUp = true;
  bool isCheckpointDue = false;
  bool startedBlind = false;  ///< The file could not be read at the start, nor since.
  bool wasDamaged = false;    ///< A file that is damaged a second time is left alone.
  bool hasGivenUp = false;
  bool isFailureLogged = false;
};

}  // namespace Runtime
