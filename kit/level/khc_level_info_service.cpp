#include "kit/level/khc_level_info_service.h"

#include "kit/user/stored_records.h"

namespace Kezmo::HyperCasual::Level {

using namespace Runtime;
using HyperCasual::Data::Cache::Prefs::Model::KhcEnginePrefKeys;
using Model::KhcLevelInfoEntity;

void KhcLevelInfoEntity::Describe(TypeBuilder<KhcLevelInfoEntity>& type) {
  type.Field("CurrentLevelIndex", &KhcLevelInfoEntity::CurrentLevelIndex).Public();
  type.Field("FakeLevelIndex", &KhcLevelInfoEntity::FakeLevelIndex).Public();
}

KhcLevelInfoEntity& KhcLevelInfoService::LevelInfo() {
  if (!record) throw NullReferenceError("The player's progress is not loaded yet");
  return *record;
}

void KhcLevelInfoService::Save() {
  if (record) Kezmo::Data::Extensions::KezEnumExt::SetObject(KhcEnginePrefKeys::LevelInfo, *record);
}

void KhcLevelInfoService::Construct(const Dependencies&) {
  record = ReadRecord<KhcLevelInfoEntity>(KhcEnginePrefKeys::LevelInfo);
  if (record) return;
  record.emplace();
  Save();
}

}  // namespace Kezmo::HyperCasual::Level
