/*
 * Decides at compile time how a field's value is read from JSON, written to it and copied. Codec
 * has specialisations for basic values, enums, references, optionals, lists and dictionaries; the
 * containers call the Codec of what they hold, down to a basic value, an enum, a reference or a
 * record. Records and references go on to the Reading, Writing or Copying that is passed along. A
 * new basic type needs only a ReadValue and a WriteValue overload.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/base/math.h"
#include "runtime/reflect/enums.h"
#include "runtime/reflect/json_document.h"
#include "runtime/reflect/json_writer.h"
#include "runtime/reflect/ordered_dictionary.h"
#include "runtime/reflect/ref.h"
#include "runtime/reflect/type_info.h"

namespace Runtime {

template <class T>
const TypeInfo& TypeOf();

/// What differs between reading a content file and reading saved JSON.
class Reading {
 public:
  virtual ~Reading() = default;
  virtual void ReadMembers(const JsonValue& json, const TypeInfo& type, void* object) = 0;
  /// The object that a reference field gets. It held `current` so far.
  virtual ObjectHandle ReadReference(const JsonValue& json, const TypeInfo& wanted,
                                     ObjectHandle current) = 0;
  /// Whether a nested record starts anew, instead of keeping what the JSON does not name.
  virtual bool ReplacesRecords() const { return false; }
};

// The counterpart of Reading. The codec of Ref calls WriteReference only for objects that still
// exist, and writes null for the rest.
class Writing {
 public:
  virtual ~Writing() = default;
  virtual void WriteMembers(JsonWriter& json, const TypeInfo& type, const void* object) = 0;
  virtual void WriteReference(JsonWriter& json, const Object& target) = 0;
};

/// The copying of a group of objects: references into the group are turned to the copies.
class Copying {
 public:
  // Every pair must be known before the first CopyMembers. If A refers to B and B is paired too
  // late, the copy of A still refers to the original B.
  void Pair(const Object& original, const Object& copy);
  ObjectHandle Redirect(ObjectHandle handle) const;
  void CopyMembers(const TypeInfo& type, const void* from, void* to) const;

 private:
  // Keyed by address, so the originals must live as long as this is used.
  std::map<const Object*, ObjectHandle> copies;
};

/// How a field's value is read, written and copied. This general form serves records, that is,
/// classes with a Describe of their own; any other kind of value specialises it.
template <class V>
struct Codec {
  static_assert(
      requires { &V::Describe; }, "A field's type needs a Describe or a Codec");

  static void Read(const JsonValue& json, V& value, Reading& reading) {
    // A record that can't be assigned keeps its members even when the reading replaces records.
    // For others, with a = 5 and b = 7 and JSON that names only a, b then falls back to its
    // default.
    if constexpr (std::is_move_assignable_v<V>) {
      if (reading.ReplacesRecords()) value = V();
    }
    reading.ReadMembers(json, TypeOf<V>(), &value);
  }
  static void Write(JsonWriter& json, const V& value, Writing& writing) {
    writing.WriteMembers(json, TypeOf<V>(), &value);
  }
  static void Copy(const V& from, V& to, const Copying& copying) {
    copying.CopyMembers(TypeOf<V>(), &from, &to);
  }
};

/// The base of codecs for values that hold no references.
template <class V>
struct PlainCodec {
  static void Copy(const V& from, V& to, const Copying&) { to = from; }
};

// Vectors and rectangles are lists of numbers, rotations Euler angles, and colours a list of three
// or four numbers or a text such as "#FF8800".
void ReadValue(const JsonValue& json, bool& value);
void ReadValue(const JsonValue& json, int& value);
void ReadValue(const JsonValue& json, std::int64_t& value);
void ReadValue(const JsonValue& json, float& value);
void ReadValue(const JsonValue& json, double& value);
void ReadValue(const JsonValue& json, std::string& value);
void ReadValue(const JsonValue& json, Vector2& value);
void ReadValue(const JsonValue& json, Vector3& value);
void ReadValue(const JsonValue& json, Vector4& value);
void ReadValue(const JsonValue& json, Vector2Int& value);
void ReadValue(const JsonValue& json, Vector3Int& value);
void ReadValue(const JsonValue& json, Quaternion& value);
void ReadValue(const JsonValue& json, Color& value);
void ReadValue(const JsonValue& json, Rect& value);

void WriteValue(JsonWriter& json, bool value);
void WriteValue(JsonWriter& json, int value);
void WriteValue(JsonWriter& json, std::int64_t value);
void WriteValue(JsonWriter& json, float value);
void WriteValue(JsonWriter& json, double value);
void WriteValue(JsonWriter& json, const std::string& value);
void WriteValue(JsonWriter& json, Vector2 value);
void WriteValue(JsonWriter& json, Vector3 value);
void WriteValue(JsonWriter& json, Vector4 value);
void WriteValue(JsonWriter& json, Vector2Int value);
void WriteValue(JsonWriter& json, Vector3Int value);
void WriteValue(JsonWriter& json, Quaternion value);
void WriteValue(JsonWriter& json, Color value);
void WriteValue(JsonWriter& json, Rect value);

// V& binds to no other type, so an enum or a short doesn't pass as an int. The qualified name is
// looked up here, without the help of argument types, so each overload has to be declared above.
template <class V>
concept BasicValue = requires(const JsonValue& json, V& value) {
  Runtime::ReadValue(json, value);
};

template <BasicValue V>
struct Codec<V> : PlainCodec<V> {
  static void Read(const JsonValue& json, V& value, Reading&) { ReadValue(json, value); }
  static void Write(JsonWriter& json, const V& value, Writing&) { WriteValue(json, value); }
};

// The enum codec counts on this not returning, as it dereferences `parsed` on the next line.
[[noreturn]] void FailWithChoices(const JsonValue& json, std::span<const EnumMember> members);

/// By the member's name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> : PlainCodec<E> {
  // The numeric values never reach the JSON, so members may be renumbered, while a name that
  // ParseEnum doesn't know is refused.
  static void Read(const JsonValue& json, E& value, Reading&) {
    const std::optional<E> parsed = ParseEnum<E>(json.AsText());
    if (!parsed) FailWithChoices(json, EnumMembers<E>());
    value = *parsed;
  }
  static void Write(JsonWriter& json, E value, Writing&) { json.Text(EnumToText(value)); }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const JsonValue& json, Ref<T>& value, Reading& reading) {
    // `value` still holds the old reference while ReadReference runs, and is replaced only when
    // that returns.
    value =
        json.IsNull() ? Ref<T>() : Ref<T>(reading.ReadReference(json, TypeOf<T>(), value.Handle()));
  }
  static void Write(JsonWriter& json, const Ref<T>& value, Writing& writing) {
    // Looked up in the table, so a reference to an object that is gone becomes null.
    if (const Object* target = ObjectTable::Find(value.Handle())) {
      writing.WriteReference(json, *target);
    } else {
      json.Null();
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Copying& copying) {
    to = Ref<T>(copying.Redirect(from.Handle()));
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(const JsonValue& json, std::optional<V>& value, Reading& reading) {
    if (json.IsNull()) return value.reset();
    // A value that is there is read into, so a record keeps the members that the JSON doesn't
    // name, unless the reading replaces records.
    Codec<V>::Read(json, value ? *value : value.emplace(), reading);
  }
  static void Write(JsonWriter& json, const std::optional<V>& value, Writing& writing) {
    if (value) return Codec<V>::Write(json, *value, writing);
    json.Null();
  }
  static void Copy(const std::optional<V>& from, std::optional<V>& to, const Copying& copying) {
    if (!from) return to.reset();
    // emplace() throws the old value away first, so fields that CopyMembers skips get their
    // defaults, not what `to` held.
    Codec<V>::Copy(*from, to.emplace(), copying);
  }
};

/// A list is always read whole: it keeps nothing of what it held.
template <class V>
struct Codec<std::vector<V>> {
  // Everything goes into `list` first, so `value` is untouched if an element fails. Each item
  // starts from V{}, so a reference gets no `current` from the old list. The local item also suits
  // std::vector<bool>, which has no bool& to give.
  static void Read(const JsonValue& json, std::vector<V>& value, Reading& reading) {
    std::vector<V> list;
    for (const JsonValue& element : json.Elements()) {
      V item{};
      Codec<V>::Read(element, item, reading);
      list.push_back(std::move(item));
    }
    value = std::move(list);
  }
  static void Write(JsonWriter& json, const std::vector<V>& value, Writing& writing) {
    json.BeginList();
    for (const V& item : value) Codec<V>::Write(json, item, writing);
    json.EndList();
  }
  // `from` and `to` must be different lists, as clear() would empty both.
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const Copying& copying) {
    to.clear();
    for (const V& original : from) {
      V item{};
      Codec<V>::Copy(original, item, copying);
      to.push_back(std::move(item));
    }
  }
};

template <class V>
struct Codec<OrderedDictionary<V>> {
  static void Read(const JsonValue& json, OrderedDictionary<V>& value, Reading& reading) {
    OrderedDictionary<V> entries;
    // Each value is read straight into its new entry; the old dictionary stays until all have been
    // read.
    for (const auto& [key, item] : json.Members()) Codec<V>::Read(item, entries[key], reading);
    value = std::move(entries);
  }
  static void Write(JsonWriter& json, const OrderedDictionary<V>& value, Writing& writing) {
    json.BeginObject();
    for (const auto& [key, item] : value) Codec<V>::Write(json.Key(key), item, writing);
    json.EndObject();
  }
  static void Copy(const OrderedDictionary<V>& from, OrderedDictionary<V>& to,
                   const Copying& copying) {
    // Old entries go first, so keys that `from` lacks don't linger in `to`.
    to = {};
    for (const auto& [key, item] : from) Codec<V>::Copy(item, to[key], copying);
  }
};

}  // namespace Runtime
