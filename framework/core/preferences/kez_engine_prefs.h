#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "runtime/base/date_time.h"
#include "runtime/reflect/type_builder.h"
#include "runtime/storage/preferences.h"

namespace Kezmo::Data::Configuration::Prefs {

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// The text form of whatever serves as a key: for an enumeration member, its name.
struct PrefKey {
  template <class T>
  PrefKey(const T& key) {
    if constexpr (Enumeration<T>) {
      text = Runtime::EnumToText(key);
    } else if constexpr (requires { key.ToText(); }) {
      text = key.ToText();
    } else {
      text = fmt::format("{}", key);
    }
  }

  std::string text;
};

/// The preferences with more types of value, under keys of any type. Dates, time spans and
/// enumeration values are stored as text: an empty one reads as the default, and one that does not
/// parse throws and stays in the store.
class KezEnginePrefs : public Runtime::Preferences {
 public:
  static bool HasKey(const PrefKey& key);
  static void DeleteKey(const PrefKey& key);

  static int GetInt(const PrefKey& key, int defaultValue = 0);
  static void SetInt(const PrefKey& key, int value);
  static float GetFloat(const PrefKey& key, float defaultValue = 0);
  static void SetFloat(const PrefKey& key, float value);
  static std::string GetString(const PrefKey& key, std::string_view defaultValue = {});
  static void SetString(const PrefKey& key, std::string_view value);

  /// Stored as 1 or 0. Any integer but 0 reads as true.
  static bool GetBool(const PrefKey& key, bool defaultValue);
  static void SetBool(const PrefKey& key, bool value);
  static Runtime::DateTime GetDateTime(const PrefKey& key, Runtime::DateTime defaultValue);
  static void SetDateTime(const PrefKey& key, Runtime::DateTime value);
  static Runtime::TimeSpan GetTimeSpan(const PrefKey& key, Runtime::TimeSpan defaultValue);
  static void SetTimeSpan(const PrefKey& key, Runtime::TimeSpan value);

  /// For a type that is only known at run time: the values are the members' numbers.
  static int GetEnum(const PrefKey& key, const Runtime::TypeInfo& enumType, int defaultValue);
  template <Enumeration E>
  static E GetEnum(const PrefKey& key, E defaultValue) {
    return static_cast<E>(GetEnum(key, Runtime::TypeOf<E>(), static_cast<int>(defaultValue)));
  }
  static void SetEnum(const PrefKey& key, Enumeration auto value) {
    SetString(key, Runtime::EnumToText(value));
  }
};

}  // namespace Kezmo::Data::Configuration::Prefs
