#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/storage/merge_rules.h"
#include "runtime/storage/preference_file.h"

namespace Runtime {

/// The run's preferences in memory, and when they meet the file. Preferences is its front.
///
/// Two copies of the program may share the file: each takes in the other's changes before its first
/// use of the store in a frame, and again as it commits. A change whose key no longer holds what it
/// started from is merged, never written over the newer value.
class PreferenceStore {
 public:
  PreferenceStore();

  /// Null for an absent key. Valid until the next call.
  const PreferenceValue* Find(std::string_view key);
  void Set(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);
  void MergeBy(std::string_view key, MergeRule rule);

 private:
  using Cause = PreferenceFileError::Cause;
  using Patience = std::chrono::milliseconds;

  void Open();
  void EndFrame();
  void Checkpoint();
  void CatchUp();
  void NoteChange(std::string_view key);

  /// Takes in what others wrote and, when asked, writes the changes. A failure is dealt with, and
  /// its cause returned.
  std::optional<Cause> Exchange(Patience patience, bool writes);
  void Connect(Patience patience);
  void Read();
  /// Makes this run's changes to `stored`, which they then count from.
  void ApplyChangesTo(PreferenceValues& stored);
  void Write();
  void Recover(const PreferenceFileError& error, Patience patience);

  const std::filesystem::path path;
  std::optional<PreferenceFile> file;
  std::optional<std::int64_t> versionRead;
  PreferenceValues values;
  /// Each key that has yet to be written, with the value that its change started from.
  PreferenceValues changes;
  std::map<std::string, MergeRule, std::less<>> mergeRules;
  int framesUntilRetry = 0;
  bool isCaughtUp = true;
  bool isCheckpointDue = false;
  bool wasDamaged = false;  ///< A file that is damaged a second time is left alone.
  bool hasGivenUp = false;
  bool isFailureLogged = false;
  bool isSharingLogged = false;
};

}  // namespace Runtime
