#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/reflect/contract_resolver.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

/// What reading does with a nested record or object that is there already.
enum class ObjectCreation { FillInPlace, Replace };

struct JsonSettings {
  std::shared_ptr<ContractResolver> contractResolver = std::make_shared<ContractResolver>();
  ObjectCreation objectCreation = ObjectCreation::FillInPlace;
};

/// An Object's own class, whatever it is held as; the declared class of a record.
template <class T>
const TypeInfo& ActualTypeOf(const T& value) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return value.GetType();
  } else {
    static_assert(
        requires { &T::Describe; }, "Only a described class can be saved");
    return TypeOf<T>();
  }
}

/// The address that the members of ActualTypeOf count from.
template <class T>
void* ActualAddressOf(const T& value) {
  T& object = const_cast<T&>(value);
  if constexpr (std::is_base_of_v<Object, T>) {
    return WholeObject(object);
  } else {
    return &object;
  }
}

/// Writes described classes as one line of saved JSON, and reads them back. Reading skips members
/// that the class lacks, leaves alone those that the text lacks, and throws JsonError for the rest.
/// A Ref is saved as its target's members. For the editor-set members alone, see PlainJson.
class JsonSerializer {
 public:
  using SettingsFactory = std::function<std::shared_ptr<JsonSettings>()>;

  /// The run's source of default settings. It is empty until someone sets it.
  static SettingsFactory& DefaultSettingsFactory();
  /// A start-up hook: unless there is a factory, sets one that hands out one shared object.
  static void InstallDefaultSettings();
  /// What the factory gives, or else fresh settings.
  static JsonSettings DefaultSettings();

  static std::string Serialize(const TypeInfo& type, const void* object,
                               const JsonSettings& settings = DefaultSettings());
  /// Null for a blank text and for "null". Throws InvalidCastError when the text holds no object.
  static std::shared_ptr<void> Deserialize(std::string_view text, const TypeInfo& type,
                                           const JsonSettings& settings = DefaultSettings());
  /// After an error, the object keeps what was set before it.
  static void Populate(std::string_view text, const TypeInfo& type, void* object,
                       const JsonSettings& settings = DefaultSettings());

  template <class T>
  static std::string Serialize(const T& value, const JsonSettings& settings = DefaultSettings()) {
    return Serialize(ActualTypeOf(value), ActualAddressOf(value), settings);
  }

  template <class T>
  static std::optional<T> Deserialize(std::string_view text,
                                      const JsonSettings& settings = DefaultSettings()) {
    const std::shared_ptr<void> value = Deserialize(text, TypeOf<T>(), settings);
    if (!value) return std::nullopt;
    return std::move(*static_cast<T*>(value.get()));
  }

  template <class T>
  static void Populate(std::string_view text, T& value,
                       const JsonSettings& settings = DefaultSettings()) {
    Populate(text, ActualTypeOf(value), ActualAddressOf(value), settings);
  }
};

}  // namespace Runtime
