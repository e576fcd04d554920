#pragma once

#include <string>
#include <string_view>

#include "runtime/reflect/json_serializer.h"

/// The plain form of saved JSON: exactly the editor-set members, whatever their marks and the
/// serializer's settings say. A Ref is saved as its target's instance identifier, and read back
/// when a loaded asset has that one. Reading skips unknown members and throws JsonError.
namespace Runtime::PlainJson {

std::string Serialize(const TypeInfo& type, const void* object);
void Populate(std::string_view text, const TypeInfo& type, void* object);

template <class T>
std::string Serialize(const T& value) {
  return Serialize(ActualTypeOf(value), ActualAddressOf(value));
}

template <class T>
void Populate(std::string_view text, T& value) {
  Populate(text, ActualTypeOf(value), ActualAddressOf(value));
}

template <class T>
T Deserialize(std::string_view text) {
  T value;
  Populate(text, value);
  return value;
}

}  // namespace Runtime::PlainJson
