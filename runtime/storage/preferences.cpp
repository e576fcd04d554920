/*
 * Gives typed access to the run's PreferenceStore. Integers are stored with 64 bits and floats as
 * doubles, both without loss. Each getter asks for one exact type, so a key set with SetInt reads
 * as the default through GetFloat. An absent key ends the same way, since std::get_if returns null
 * for a null pointer.
 */
#include "runtime/storage/preferences.h"

#include <cmath>
#include <utility>

#include "runtime/base/log.h"
#include "runtime/base/run.h"
#include "runtime/storage/preference_store.h"

namespace Runtime {
namespace {

PreferenceStore& Store() { return Run::Get<PreferenceStore>(); }

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void Preferences::DeleteKey(std::string_view key) { Store().Erase(key); }

bool Preferences::HasString(std::string_view key) {
  return std::get_if<std::string>(Store().Find(key)) != nullptr;
}

void Preferences::KeepAsDamaged(std::string_view key, std::string_view reason) {
  std::string kept = fmt::format("{}.damaged", key);
  // For the key "score" this tries score.damaged, then score.damaged.2, score.damaged.3 and so on
  // until a name is free.
  for (int number = 2; HasKey(kept); ++number) kept = fmt::format("{}.damaged.{}", key, number);

  // Looked up after the loop, because each HasKey call may replace the map that an earlier pointer
  // leads into.
  const PreferenceValue* value = Store().Find(key);
  if (!value) return;
  Store().Set(kept, *value);
  DeleteKey(key);
  Log::Error("The preference {} is damaged ({}); it is kept as {}", key, reason, kept);
}

void Preferences::MergeBy(std::string_view key, MergeRule rule) { Store().MergeBy(key, rule); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const auto* value = std::get_if<std::int64_t>(Store().Find(key));
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) { Store().Set(key, std::int64_t{value}); }

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  const auto* value = std::get_if<double>(Store().Find(key));
  // A stored 1e300 is finite but would become infinite as a float, so it reads as the default. A
  // stored infinity passes.
  const bool fits = value && std::isinf(static_cast<float>(*value)) == std::isinf(*value);
  return fits ? static_cast<float>(*value) : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) { Store().Set(key, double{value}); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const auto* value = std::get_if<std::string>(Store().Find(key));
  return value ? *value : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}

}  // namespace Runtime
