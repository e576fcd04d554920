/*
 * Keeps the preferences in a map in memory and reconciles it with a SQLite file. Find, Set and
 * Erase work on the map, which is refreshed from the file at the first use in a frame; Set and
 * Erase also note in `changes` what the key held before. When the frame ends, Exchange writes the
 * noted changes in one transaction, after merging in what another copy wrote. A failure goes to
 * Recover, which picks between a later try, a new file and giving up.
 */
#include "runtime/storage/preference_store.h"

#include <utility>

#include "runtime/base/log.h"
#include "runtime/world/application.h"
#include "runtime/world/frame_loop.h"

namespace Runtime {
namespace {

/// An ordinary frame never waits for a lock; the start and a checkpoint do.
constexpr std::chrono::milliseconds kNoWait{0};
constexpr std::chrono::milliseconds kLongWait{1000};
constexpr int kFramesBetweenRetries = 60;

PreferenceValue ValueOf(std::string_view key, const PreferenceValues& values) {
  const auto entry = values.find(key);
  return entry == values.end() ? PreferenceValue() : entry->second;
}

}  // namespace

PreferenceStore::PreferenceStore() : path(Application::Current().DataFolder() / "preferences.db") {
  Open();
  FrameLoop::AddStep(FramePhase::Commit, [this] { EndFrame(); });
  FrameLoop::AddStep(FramePhase::Checkpoint, [this] { Checkpoint(); });
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) {
  CatchUp();
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : &entry->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  if (const PreferenceValue* held = Find(key); held && *held == value) return;
  // This comes before the assignment because it records the value that the map still holds.
  NoteChange(key);
  values[std::string(key)] = std::move(value);
}

void PreferenceStore::Erase(std::string_view key) {
  if (!Find(key)) return;
  NoteChange(key);
  values.erase(std::string(key));
}

void PreferenceStore::MergeBy(std::string_view key, MergeRule rule) {
  mergeRules[std::string(key)] = rule;
}

void PreferenceStore::Open() {
  PreferenceFile::WarnOfSilentLosses(path);
  if (Exchange(kLongWait, /*writes=*/false) != Cause::Unavailable) return;
  if (auto peeked = PreferenceFile::Peek(path)) values = std::move(*peeked);
}

void PreferenceStore::EndFrame() {
  isCaughtUp = false;
  // After a failure has set the count to 60, the next 60 frames run it down and the 61st tries
  // again. Changes gather in memory meanwhile.
  if (framesUntilRetry > 0) {
    --framesUntilRetry;
  } else if (!changes.empty()) {
    Exchange(kNoWait, /*writes=*/true);
  }
}

void PreferenceStore::Checkpoint() {
  if (!changes.empty()) Exchange(kLongWait, /*writes=*/true);
  if (!file || !std::exchange(isCheckpointDue, false)) return;
  try {
    file->Checkpoint();
  } catch (const PreferenceFileError& error) {
    isCheckpointDue = true;
    Recover(error, kNoWait);
  }
}

void PreferenceStore::CatchUp() {
  if (!std::exchange(isCaughtUp, true) && file) Exchange(kNoWait, /*writes=*/false);
}

void PreferenceStore::NoteChange(std::string_view key) {
  // The first entry for a key stays: one that goes from 3 to 5 to 7 before a write still counts
  // from 3. An absent key counts from the empty value.
  changes.try_emplace(std::string(key), ValueOf(key, values));
}

std::optional<PreferenceStore::Cause> PreferenceStore::Exchange(Patience patience, bool writes) {
  if (hasGivenUp) return std::nullopt;
  try {
    Connect(patience);
    writes ? Write() : Read();
    return std::nullopt;
  } catch (const PreferenceFileError& error) {
    Recover(error, patience);
    // A damaged file has made way for a new one, which gets its chance at once.
    return error.cause == Cause::Damaged ? Exchange(patience, writes) : error.cause;
  }
}

void PreferenceStore::Connect(Patience patience) {
  if (!file) {
    // With no version held, the next Read takes in the whole file and doesn't mistake the new
    // connection for another copy's write.
    versionRead.reset();
    file = PreferenceFile::Open(path, patience);
  }
  file->SetPatience(patience);
}

void PreferenceStore::Read() {
  const std::int64_t version = file->Version();
  if (version == versionRead) return;
  if (versionRead && !std::exchange(isSharingLogged, true)) {
    Log::Warning("Another copy of the game uses {}: the two share their progress", path.string());
  }

  PreferenceValues stored = file->ReadAll();
  ApplyChangesTo(stored);
  values = std::move(stored);
  versionRead = version;
}

void PreferenceStore::ApplyChangesTo(PreferenceValues& stored) {
  for (auto& [key, before] : changes) {
    // Say a key went from 3 to 5 here. If the file still has 3, or lacks the key, 5 goes in. If
    // the file has 4, the merge rule decides, and without a rule the 4 stays. A key erased here
    // gives no node to insert, so it is gone from `stored` too.
    const PreferenceConflict conflict{before, ValueOf(key, values), ValueOf(key, stored)};
    before = conflict.theirs;
    if (!stored.contains(key) || conflict.theirs == conflict.before) {
      stored.erase(key);
      stored.insert(values.extract(key));
    } else if (const auto rule = mergeRules.find(key); rule != mergeRules.end()) {
      stored[key] = rule->second(conflict);
    }
  }
}

void PreferenceStore::Write() {
  file->Transact([this] {
    Read();
    for (const auto& [key, before] : changes) {
      values.contains(key) ? file->Write(key, values[key]) : file->Erase(key);
    }
  });
  // Reached once the transaction has gone through. If it throws, the changes stay noted for the
  // next try.
  changes.clear();
  isCheckpointDue = true;
  isFailureLogged = false;
}

void PreferenceStore::Recover(const PreferenceFileError& error, Patience patience) {
  if (error.cause == Cause::Busy && patience == kNoWait) return;
  // Only a new connection notices that the file has become writable.
  if (error.cause != Cause::Busy) file.reset();

  if (error.cause == Cause::Damaged) {
    hasGivenUp = std::exchange(wasDamaged, true) || !PreferenceFile::SetAside(path, error.what());
    // Every value in memory becomes a change, so the file that replaces the damaged one gets them
    // all, not just the latest.
    for (const auto& [key, value] : values) NoteChange(key);
    if (!hasGivenUp) return;
  }
  framesUntilRetry = kFramesBetweenRetries;
  if (!std::exchange(isFailureLogged, true)) {
    Log::Error("Couldn't use {}: {}. The game goes on from memory", path.string(), error.what());
  }
}

}  // namespace Runtime
