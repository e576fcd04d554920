/*
 * Turns each key into text through PrefKey and passes it to the Preferences base, which does the
 * storing. Integers, floats and strings go straight through, while the other types are converted
 * and use GetInt, SetInt, GetString and SetString from this class. Their getters return the
 * caller's default without writing it to the store.
 */
#include "framework/core/preferences/kez_engine_prefs.h"

#include "runtime/base/errors.h"

namespace Kezmo::Data::Configuration::Prefs {

using namespace Runtime;

bool KezEnginePrefs::HasKey(const PrefKey& key) { return Preferences::HasKey(key.text); }
void KezEnginePrefs::DeleteKey(const PrefKey& key) { Preferences::DeleteKey(key.text); }

int KezEnginePrefs::GetInt(const PrefKey& key, int defaultValue) {
  return Preferences::GetInt(key.text, defaultValue);
}

void KezEnginePrefs::SetInt(const PrefKey& key, int value) { Preferences::SetInt(key.text, value); }

float KezEnginePrefs::GetFloat(const PrefKey& key, float defaultValue) {
  return Preferences::GetFloat(key.text, defaultValue);
}

void KezEnginePrefs::SetFloat(const PrefKey& key, float value) {
  Preferences::SetFloat(key.text, value);
}

std::string KezEnginePrefs::GetString(const PrefKey& key, std::string_view defaultValue) {
  return Preferences::GetString(key.text, defaultValue);
}

void KezEnginePrefs::SetString(const PrefKey& key, std::string_view value) {
  Preferences::SetString(key.text, value);
}

bool KezEnginePrefs::GetBool(const PrefKey& key, bool defaultValue) {
  // HasKey is asked first because GetInt falls back to 0 for a missing key, which would read as
  // false even when the default is true.
  return HasKey(key) ? GetInt(key) != 0 : defaultValue;
}

void KezEnginePrefs::SetBool(const PrefKey& key, bool value) { SetInt(key, value ? 1 : 0); }

DateTime KezEnginePrefs::GetDateTime(const PrefKey& key, DateTime defaultValue) {
  const std::string text = GetString(key);
  // A missing key and a stored empty text look the same here, so both give the default.
  return text.empty() ? defaultValue : DateTime::Parse(text);
}

void KezEnginePrefs::SetDateTime(const PrefKey& key, DateTime value) {
  SetString(key, value.ToText());
}

TimeSpan KezEnginePrefs::GetTimeSpan(const PrefKey& key, TimeSpan defaultValue) {
  const std::string text = GetString(key);
  return text.empty() ? defaultValue : TimeSpan::Parse(text);
}

void KezEnginePrefs::SetTimeSpan(const PrefKey& key, TimeSpan value) {
  SetString(key, value.ToText());
}

int KezEnginePrefs::GetEnum(const PrefKey& key, const TypeInfo& enumType, int defaultValue) {
  const std::string text = GetString(key);
  // This comes before the check of enumType, so a type that is no enumeration throws only once
  // something is stored.
  if (text.empty()) return defaultValue;
  if (!enumType.parseEnum) throw ArgumentError("enumType", enumType.name + " is no enumeration");
  // Members are stored by name, so renumbering them keeps old entries readable, while renaming one
  // makes its old entries throw below.
  if (const auto value = enumType.parseEnum(text)) return *value;
  throw ArgumentError("key", fmt::format("\"{}\" names no member of {}", text, enumType.name));
}

}  // namespace Kezmo::Data::Configuration::Prefs
