#include "runtime/storage/preference_store.h"

#include <utility>

#include "runtime/base/log.h"
#include "runtime/world/application.h"
#include "runtime/world/frame_loop.h"

namespace Runtime {
namespace {

using Cause = PreferenceFileError::Cause;

/// An ordinary frame never waits for a lock; the start and a checkpoint do.
constexpr std::chrono::milliseconds kNoWait{0};
constexpr std::chrono::milliseconds kLongWait{1000};
constexpr int kFramesBetweenRetries = 60;

}  // namespace

PreferenceStore::PreferenceStore() : path(Application::Current().DataFolder() / "preferences.db") {
  Exchange(kLongWait, /*writes=*/false);
  if (!versionRead) Peek();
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
  values[*changedKeys.emplace(key).first] = std::move(value);
}

void PreferenceStore::Erase(std::string_view key) {
  if (Find(key)) values.erase(*changedKeys.emplace(key).first);
}

void PreferenceStore::EndFrame() {
  isCaughtUp = false;
  if (framesUntilRetry > 0) {
    --framesUntilRetry;
  } else if (!changedKeys.empty()) {
    Exchange(kNoWait, /*writes=*/true);
  }
}

void PreferenceStore::Checkpoint() {
  if (!changedKeys.empty()) Exchange(kLongWait, /*writes=*/true);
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

void PreferenceStore::Exchange(Patience patience, bool writes) {
  if (hasGivenUp) return;
  try {
    Read(patience);
    if (!writes || hasGivenUp) return;
    file->Write(changedKeys, values);
    changedKeys.clear();
    isCheckpointDue = true;
    isFailureLogged = false;
  } catch (const PreferenceFileError& error) {
    Recover(error, patience);
    // A damaged file has made way for a new one, which gets its chance at once.
    if (error.cause == Cause::Damaged) Exchange(patience, writes);
  }
}

void PreferenceStore::Read(Patience patience) {
  if (!file) {
    versionRead.reset();
    file = PreferenceFile::Open(path, patience);
  }
  file->SetPatience(patience);
  const std::int64_t version = file->Version();
  if (version == versionRead) return;

  PreferenceValues stored = file->ReadAll();
  if (startedBlind && !stored.empty()) {
    Log::Error("{} could not be read at the start, so this run leaves it as it is", path.string());
    hasGivenUp = true;
    return file.reset();
  }
  for (const std::string& key : changedKeys) {
    stored.erase(key);
    stored.insert(values.extract(key));
  }
  values = std::move(stored);
  versionRead = version;
  startedBlind = false;
}

void PreferenceStore::Recover(const PreferenceFileError& error, Patience patience) {
  if (error.cause == Cause::Busy && patience == kNoWait) return;
  // Only a new connection notices that the file has become writable.
  if (error.cause != Cause::Busy) file.reset();

  if (error.cause == Cause::Damaged) {
    hasGivenUp = std::exchange(wasDamaged, true) || !PreferenceFile::SetAside(path, error.what());
    for (const auto& [key, value] : values) changedKeys.insert(key);
    if (!hasGivenUp) return;
  }
  framesUntilRetry = kFramesBetweenRetries;
  if (!std::exchange(isFailureLogged, true)) {
    Log::Error("Couldn't use {}: {}. The game goes on from memory", path.string(), error.what());
  }
}

void PreferenceStore::Peek() {
  try {
    values = PreferenceFile::Peek(path);
  } catch (const PreferenceFileError&) {
    startedBlind = true;
  }
}

}  // namespace Runtime
