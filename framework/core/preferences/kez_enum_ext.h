/*
 * Lets an enumeration member serve as a preference key: each function takes it as src and hands it
 * to KezEnginePrefs, which turns it into text. SetObject and GetObject build on the string entries
 * and keep a whole value as JSON under one key. Members with the same name in two enumerations
 * share an entry, because the key text is the name alone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/core/preferences/kez_engine_prefs.h"
#include "runtime/reflect/json_serializer.h"

/// KezEnginePrefs under the name of the enumeration member `src`, and whole records as JSON.
namespace Kezmo::Data::Extensions::KezEnumExt {

using Configuration::Prefs::Enumeration;
using Configuration::Prefs::KezEnginePrefs;

// The constrained auto makes this a template for enumeration types only, so a string key does not
// compile here and has to go to KezEnginePrefs.
bool HasKey(Enumeration auto src) { return KezEnginePrefs::HasKey(src); }
void DeleteKey(Enumeration auto src) { KezEnginePrefs::DeleteKey(src); }

bool GetBool(Enumeration auto src, bool defaultValue) {
  return KezEnginePrefs::GetBool(src, defaultValue);
}

int GetInt(Enumeration auto src, int defaultValue = 0) {
  return KezEnginePrefs::GetInt(src, defaultValue);
}

float GetFloat(Enumeration auto src, float defaultValue = 0) {
  return KezEnginePrefs::GetFloat(src, defaultValue);
}

Runtime::DateTime GetDateTime(Enumeration auto src, Runtime::DateTime defaultValue) {
  return KezEnginePrefs::GetDateTime(src, defaultValue);
}

Runtime::TimeSpan GetTimeSpan(Enumeration auto src, Runtime::TimeSpan defaultValue) {
  return KezEnginePrefs::GetTimeSpan(src, defaultValue);
}

int GetEnum(Enumeration auto src, const Runtime::TypeInfo& enumType, int defaultValue) {
  return KezEnginePrefs::GetEnum(src, enumType, defaultValue);
}
template <Enumeration E>
E GetEnum(Enumeration auto src, E defaultValue) {
  // E comes from defaultValue and has nothing to do with the type of the key, so a member of one
  // enumeration can store a value of another.
  return KezEnginePrefs::GetEnum(src, defaultValue);
}

void SetBool(Enumeration auto src, bool value) { KezEnginePrefs::SetBool(src, value); }
void SetInt(Enumeration auto src, int value) { KezEnginePrefs::SetInt(src, value); }
void SetFloat(Enumeration auto src, float value) { KezEnginePrefs::SetFloat(src, value); }
// Each auto is deduced by itself: the first argument names the entry, the second is the value
// whose name is stored.
void SetEnum(Enumeration auto src, Enumeration auto value) { KezEnginePrefs::SetEnum(src, value); }

void SetString(Enumeration auto src, std::string_view value) {
  KezEnginePrefs::SetString(src, value);
}

void SetDateTime(Enumeration auto src, Runtime::DateTime value) {
  KezEnginePrefs::SetDateTime(src, value);
}

void SetTimeSpan(Enumeration auto src, Runtime::TimeSpan value) {
  KezEnginePrefs::SetTimeSpan(src, value);
}

template <class T>
void SetObject(Enumeration auto src, const T& value) {
  // The JSON goes into the ordinary string entry of this key, so a later SetString with the same
  // src replaces the record.
  SetString(src, Runtime::JsonSerializer::Serialize(value));
}

/// Empty when nothing is stored. Throws JsonError for a text that is broken or does not fit, and
/// InvalidCastError for one that holds no record at all.
template <class T>
std::optional<T> GetObject(Enumeration auto src) {
  // T has to be written out in the call, since no argument mentions it.
  return Runtime::JsonSerializer::Deserialize<T>(KezEnginePrefs::GetString(src));
}

// For a type that is only known at run time. A shared_ptr<void> has no static type, so the caller
// must cast the result to the type it passed in.
std::shared_ptr<void> GetObject(Enumeration auto src, const Runtime::TypeInfo& type) {
  return Runtime::JsonSerializer::Deserialize(KezEnginePrefs::GetString(src), type);
}

}  // namespace Kezmo::Data::Extensions::KezEnumExt
