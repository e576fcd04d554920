#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Runtime {

class Copying;
class JsonValue;
class JsonWriter;
class Object;
class Reading;
class Writing;

/// One described member of a class. Its `object` is always the address of the whole object.
struct FieldInfo {
  std::string name;

  bool isEditorSet = true;     ///< Content files set it, and copies of a template take it along.
  bool isPublic = false;       ///< Saved JSON holds it unless told otherwise.
  bool isJsonMarked = false;   ///< Saved JSON holds it even when it is not public.
  bool isJsonIgnored = false;  ///< Saved JSON never holds it.
  bool isProperty = false;     ///< It is reached through functions, and has no address.

  std::vector<std::any> attributes;  ///< Markers for tools. They do nothing at run time.

  /// Empty for a property that has no setter.
  std::function<void(const JsonValue& json, void* object, Reading& reading)> read;
  std::function<void(JsonWriter& json, const void* object, Writing& writing)> write;
  std::function<void(const void* from, void* to, const Copying& copying)> copy;

  const std::type_info* valueType = nullptr;
  std::function<void*(void* object)> address;

  /// The member's value inside `object`, or null when it is a property or no V.
  template <class V>
  V* AddressIn(void* object) const {
    return address && *valueType == typeid(V) ? static_cast<V*>(address(object)) : nullptr;
  }
};

/// What is known of a type at run time. There is one for each type: see TypeOf.
struct TypeInfo {
  std::string name;       ///< "FireGate"
  std::string nameSpace;  ///< Its parts joined by dots; empty outside any namespace.
  std::string fullName;

  bool isClass = false;  ///< Neither an enumeration nor an interface (abstract, named ISomething).
  bool isAbstract = false;
  bool savesOnlyMarkedMembers = false;
  std::uint32_t traits = 0;  ///< See Object::TraitsOf.

  std::vector<FieldInfo> fields;  ///< Inherited ones first.

  /// At most one of the two is set: for an Object, or for a plain value with a default constructor.
  std::unique_ptr<Object> (*makeObject)() = nullptr;
  std::shared_ptr<void> (*makeValue)() = nullptr;
  bool (*isInstance)(const Object& object) = nullptr;
  /// For an enumeration: ParseEnum, with the value as a number.
  std::optional<int> (*parseEnum)(std::string_view text) = nullptr;

  const FieldInfo* FindField(std::string_view fieldName) const;

  /// Whether this type is `other`, derives from it or implements it.
  bool IsAssignableTo(const TypeInfo& other) const;

  /// The `base` part of the object of this type at `object`; null when it has none.
  void* CastTo(const TypeInfo& base, void* object) const;

  // A handler for B* catches a thrown D* exactly when D derives from B, and gets the right address.
  // That tells how any two types are related without anyone having to declare it.
  void (*throwPointer)(void* object) = nullptr;
  bool (*catchPointer)(const TypeInfo& thrown, void*& object) = nullptr;
};

/// The C++ name of a type with dots for "::".
std::string FullNameOf(const std::type_info& type);

/// The address that the fields of an object's type count from.
inline void* WholeObject(auto& object) { return dynamic_cast<void*>(&object); }

}  // namespace Runtime
