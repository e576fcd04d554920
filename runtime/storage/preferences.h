#pragma once

#include <string>
#include <string_view>

#include "runtime/storage/merge_rules.h"

namespace Runtime {

/// The player's small saved values, in preferences.db in the data folder. Main thread only.
///
/// Reads come from memory, and the writes of one frame reach the file together or not at all. A key
/// that is absent, or holds a value of another type, reads as the default. No trouble with the file
/// reaches a caller: it is logged, the run goes on from memory, and the changes follow when they
/// can.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static bool HasString(std::string_view key);
  static void DeleteKey(std::string_view key);
  /// Moves a value that can't be read to its key plus ".damaged", and logs that with `reason`. A
  /// value kept earlier stays: the new one gets a number as well.
  static void KeepAsDamaged(std::string_view key, std::string_view reason);
  /// How this run's changes to a key are merged with a newer value in the file. Without a rule that
  /// value stays.
  static void MergeBy(std::string_view key, MergeRule rule);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
};

}  // namespace Runtime
