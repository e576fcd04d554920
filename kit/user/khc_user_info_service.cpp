/*
 * Keeps one user record in memory and copies it to the stored preferences only on request.
 * Construction reads the stored record or makes one with the default name; after that, changes
 * made through UserInfo or SetUserInfo stay in memory until Save.
 */
#include "kit/user/khc_user_info_service.h"

#include "kit/stored_records.h"

namespace Kezmo::HyperCasual::User {

using namespace Runtime;
using HyperCasual::Data::Cache::Prefs::Model::KhcEnginePrefKeys;
using Model::KhcUserInfoEntity;

void KhcUserInfoEntity::Describe(TypeBuilder<KhcUserInfoEntity>& type) {
  type.Field("UserName", &KhcUserInfoEntity::UserName).Public();
}

KhcUserInfoEntity& KhcUserInfoService::UserInfo() {
  if (!record) throw NullReferenceError("The user's record is not loaded yet");
  return *record;
}

void KhcUserInfoService::Construct(const Dependencies&) {
  const auto stored = ReadRecord<KhcUserInfoEntity>(KhcEnginePrefKeys::UserInfo);
  SetUserInfo(stored.value_or(KhcUserInfoEntity{DefaultUserName()}));
  // A record that was read is in storage already, so only a new one is written.
  if (!stored) Save();
}

void KhcUserInfoService::Save() {
  if (record) Kezmo::Data::Extensions::KezEnumExt::SetObject(KhcEnginePrefKeys::UserInfo, *record);
}

}  // namespace Kezmo::HyperCasual::User
