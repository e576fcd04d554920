#pragma once

#include <optional>
#include <string>

#include "framework/core/preferences/kez_enum_ext.h"
#include "runtime/base/errors.h"
#include "runtime/storage/preferences.h"

namespace Kezmo::HyperCasual {

namespace Data::Cache::Prefs::Model {

/// The members' names are the keys in the preference store.
enum class KhcEnginePrefKeys { LevelInfo, UserInfo, CurrentLevel, UnlockedMaxLevel };

}  // namespace Data::Cache::Prefs::Model

/// Empty when none is stored. So is one that can't be read, which is logged and kept aside.
template <class Record>
std::optional<Record> ReadRecord(Data::Cache::Prefs::Model::KhcEnginePrefKeys key) {
  using Runtime::Preferences;
  const std::string name = Runtime::EnumToText(key);
  try {
    if (Preferences::HasString(name)) {
      return Kezmo::Data::Extensions::KezEnumExt::GetObject<Record>(key);
    }
    if (Preferences::HasKey(name)) Preferences::KeepAsDamaged(name, "it is no text");
  } catch (const Runtime::Error& error) {
    Preferences::KeepAsDamaged(name, error.what());
  }
  return std::nullopt;
}

}  // namespace Kezmo::HyperCasual
