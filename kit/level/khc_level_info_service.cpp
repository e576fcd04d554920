/*
 * Keeps the player's two level counters in memory and in the preference store. Construct has to
 * come first, since without a record LevelInfo throws and Save does nothing; callers then change
 * the record in place and call Save. When several copies of the game write to the store, the
 * higher FakeLevelIndex decides whose progress survives.
 */
#include "kit/level/khc_level_info_service.h"

#include <algorithm>

#include "kit/stored_records.h"

namespace Kezmo::HyperCasual::Level {

using namespace Runtime;
using HyperCasual::Data::Cache::Prefs::Model::KhcEnginePrefKeys;
using Model::KhcLevelInfoEntity;

namespace {

constexpr auto kKey = KhcEnginePrefKeys::LevelInfo;

/// What can't be read counts as no progress.
KhcLevelInfoEntity ProgressIn(const PreferenceValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  try {
    return JsonSerializer::Deserialize<KhcLevelInfoEntity>(text ? *text : "")
        .value_or(KhcLevelInfoEntity());
  } catch (const Error&) {
    return {};
  }
}

PreferenceValue KeepFurthest(const PreferenceConflict& conflict) {
  // Compares the advances and not CurrentLevelIndex, which drops back whenever the levels wrap
  // round. On a tie `theirs` stays.
  return std::ranges::max(conflict.theirs, conflict.ours, {},
                          [](const auto& value) { return ProgressIn(value).FakeLevelIndex; });
}

}  // namespace

void KhcLevelInfoEntity::Describe(TypeBuilder<KhcLevelInfoEntity>& type) {
  type.Field("CurrentLevelIndex", &KhcLevelInfoEntity::CurrentLevelIndex).Public();
  type.Field("FakeLevelIndex", &KhcLevelInfoEntity::FakeLevelIndex).Public();
}

KhcLevelInfoEntity& KhcLevelInfoService::LevelInfo() {
  if (!record) throw NullReferenceError("The player's progress is not loaded yet");
  return *record;
}

void KhcLevelInfoService::Save() {
  if (!record || !isSaving) return;
  const KhcLevelInfoEntity stored = ProgressIn(Preferences::GetString(EnumToText(kKey)));
  // Loaded at 5 and now at 6, a stored 9 is another copy's progress and replaces the record. A
  // stored 5 against a record set back to 3 is no more than this service's own last value, so the
  // 3 stands.
  if (stored.FakeLevelIndex > std::max(advancesStored, record->FakeLevelIndex)) *record = stored;

  Preferences::MergeBy(EnumToText(kKey), KeepFurthest);
  Kezmo::Data::Extensions::KezEnumExt::SetObject(kKey, *record);
  advancesStored = record->FakeLevelIndex;
}

void KhcLevelInfoService::PlayWithoutSaving(KhcLevelInfoEntity progress) {
  record = progress;
  isSaving = false;
}

void KhcLevelInfoService::Construct(const Dependencies&) {
  record = ReadRecord<KhcLevelInfoEntity>(kKey);
  advancesStored = record ? record->FakeLevelIndex : 0;
  if (record) return;
  record.emplace();
  Save();
}

}  // namespace Kezmo::HyperCasual::Level
