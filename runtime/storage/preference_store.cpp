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
  values[*changedKeys.emplace(key).first] = std::move(value);
}

void PreferenceStore::Erase(std::string_view key) {
  if (Find(key)) values.erase(*changedKeys.emplace(key).first);
}

void PreferenceStore::Open() {
  const std::optional<Cause> failure = Exchange(kLongWait, /*writes=*/false);
  startedBlind = failure.has_value();
  if (failure != Cause::Unavailable) return;
  if (auto peeked = PreferenceFile::Peek(path)) {
    values = std::move(*peeked);
    startedBlind = false;
  }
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

std::optional<PreferenceStore::Cause> PreferenceStore::Exchange(Patience patience, bool writes) {
  try {
    if (!hasGivenUp) Read(patience);
    if (!hasGivenUp && writes) Write();
    return std::nullopt;
  } catch (const PreferenceFileError& error) {
    Recover(error, patience);
    // A damaged file has made way for a new one, which gets its chance at once.
    return error.cause == Cause::Damaged ? Exchange(patience, writes) : error.cause;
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

void PreferenceStore::Write() {
  file->Write(changedKeys, values);
  changedKeys.clear();
  isCheckpointDue = true;
  isFailureLogged = false;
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

}  // namespace Runtime
