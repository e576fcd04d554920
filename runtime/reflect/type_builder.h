#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/reflect/codec.h"
#include "runtime/reflect/type_info.h"

namespace Runtime {

/// Refines the member that was described last. A member starts out editor-set and not public.
class FieldMarks {
 public:
  explicit FieldMarks(FieldInfo& field) : field(field) {}

  FieldMarks Public() { return Mark(field.isPublic, true); }
  FieldMarks JsonMarked() { return Mark(field.isJsonMarked, true); }
  FieldMarks JsonIgnored() { return Mark(field.isJsonIgnored, true); }
  FieldMarks NotEditorSet() { return Mark(field.isEditorSet, false); }
  /// Attaches a marker for tools. Throws InvalidOperationError when the member is a property.
  FieldMarks With(std::any attribute);

 private:
  FieldMarks Mark(bool& flag, bool value) {
    flag = value;
    return *this;
  }

  FieldInfo& field;
};

/// The half of TypeBuilder that does not depend on the type.
class TypeBuilderBase {
 public:
  /// For a plain class that is only meant as a base, although C++ could make one.
  void Abstract();
  /// Saved JSON holds only the members that are marked for it, not every public one.
  void SaveOnlyMarkedMembers() { info.savesOnlyMarkedMembers = true; }

 protected:
  /// A Codec without its type.
  struct ValueCodec {
    const std::type_info* type;
    void (*read)(const JsonValue&, void* value, Reading&);
    void (*write)(JsonWriter&, const void* value, Writing&);
    void (*copy)(const void* from, void* to, const Copying&);
  };

  template <class V>
  static ValueCodec CodecOf() {
    return {
        &typeid(V),
        [](const JsonValue& json, void* value, Reading& reading) {
          Codec<V>::Read(json, *static_cast<V*>(value), reading);
        },
        [](JsonWriter& json, const void* value, Writing& writing) {
          Codec<V>::Write(json, *static_cast<const V*>(value), writing);
        },
        [](const void* from, void* to, const Copying& copying) {
          Codec<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), copying);
        },
    };
  }

  void SetNames(const std::type_info& type, bool isClassType);
  void Inherit(const TypeInfo& base, void* (*toBase)(void*));
  FieldMarks AddField(std::string name, std::function<void*(void*)> address, ValueCodec codec);
  FieldInfo& AddProperty(std::string name);

  TypeInfo info;
};

/// What a class's `static void Describe(TypeBuilder<Class>& type)` fills in. That one description
/// reads content, copies templates and writes saved JSON. A class that adds no member needs none.
template <class T>
class TypeBuilder : public TypeBuilderBase {
 public:
  /// Takes over what the base class B describes. It comes first.
  template <class B>
  void Base() {
    Inherit(TypeOf<B>(), [](void* object) -> void* {
      B* base = static_cast<T*>(object);
      return base;
    });
  }

  template <class V, class Holder>
  FieldMarks Field(std::string name, V Holder::*member) {
    return AddField(
        std::move(name),
        [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); },
        CodecOf<V>());
  }

  /// A member that is reached through functions. Without a setter it is only ever written out.
  template <class Getter, class Setter = std::nullptr_t>
  FieldMarks Property(std::string name, Getter get, Setter set = nullptr) {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    const auto valueOf = [get](const void* object) -> V {
      return std::invoke(get, *static_cast<const T*>(object));
    };

    FieldInfo& field = AddProperty(std::move(name));
    field.write = [valueOf](JsonWriter& json, const void* object, Writing& writing) {
      Codec<V>::Write(json, valueOf(object), writing);
    };
    if constexpr (!std::is_null_pointer_v<Setter>) {
      field.read = [valueOf, set](const JsonValue& json, void* object, Reading& reading) {
        V value = valueOf(object);
        Codec<V>::Read(json, value, reading);
        std::invoke(set, *static_cast<T*>(object), std::move(value));
      };
      field.copy = [valueOf, set](const void* from, void* to, const Copying& copying) {
        V value{};
        Codec<V>::Copy(valueOf(from), value, copying);
        std::invoke(set, *static_cast<T*>(to), std::move(value));
      };
    }
    return FieldMarks(field);
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  TypeInfo Build() {
    constexpr bool kIsObject = std::is_base_of_v<Object, T>;
    info.isAbstract = std::is_abstract_v<T> || (kIsObject && !std::is_default_constructible_v<T>);
    SetNames(typeid(T), std::is_class_v<T>);

    if constexpr (kIsObject) info.traits = T::template TraitsOf<T>();
    if constexpr (kIsObject && std::is_default_constructible_v<T>) {
      info.makeObject = [] { return std::unique_ptr<Object>(new T()); };
    } else if constexpr (std::is_default_constructible_v<T>) {
      info.makeValue = [] { return std::shared_ptr<void>(new T()); };
    }
    if constexpr (std::is_enum_v<T>) {
      info.parseEnum = [](std::string_view text) {
        return EnumDetail::Parse(text, EnumMembers<T>(), kIsFlags<T>);
      };
    }
    info.isInstance = &IsInstance;
    info.throwPointer = &ThrowPointer;
    info.catchPointer = &CatchPointer;

    if constexpr (requires { &T::Describe; }) DescribeWith(&T::Describe);
    return std::move(info);
  }

  /// A class without a Describe of its own finds that of its nearest described base.
  template <class Described>
  void DescribeWith(void (*describe)(TypeBuilder<Described>&)) {
    if constexpr (std::is_same_v<Described, T>) {
      describe(*this);
    } else {
      Base<Described>();
    }
  }

  static bool IsInstance([[maybe_unused]] const Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
      return true;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const T*>(&object) != nullptr;
    } else {
      return false;
    }
  }

  static void ThrowPointer(void* object) { throw static_cast<T*>(object); }

  static bool CatchPointer(const TypeInfo& thrown, void*& object) {
    try {
      thrown.throwPointer(object);
    } catch (T* caught) {
      object = caught;
      return true;
    } catch (...) {
    }
    return false;
  }
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = TypeBuilder<T>().Build();
  return info;
}

}  // namespace Runtime
