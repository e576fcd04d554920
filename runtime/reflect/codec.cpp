/*
 * Converts basic values between JSON and C++, and copies the fields of records. Vectors go through
 * one pair of templates, on which rotations, colours and rectangles build. Copying maps originals
 * to their copies, so that references can be turned while fields are copied. A list of the wrong
 * length ends in JsonValue::Fail.
 */
#include "runtime/reflect/codec.h"

#include <fmt/core.h>

namespace Runtime {
namespace {

// The component type picks the ReadValue overload, so a Vector3Int reads ints. Fail must not
// return, as the loop would then index past a short list; two numbers for a Vector3 give "expected
// 3 numbers, found 2".
template <class Vector>
Vector ReadVector(const JsonValue& json) {
  const std::vector<JsonValue> numbers = json.Elements();
  if (std::ssize(numbers) != Vector::length()) {
    json.Fail(fmt::format("expected {} numbers, found {}", Vector::length(), numbers.size()));
  }
  Vector vector;
  for (int axis = 0; axis < Vector::length(); ++axis) ReadValue(numbers[axis], vector[axis]);
  return vector;
}

template <class Vector>
void WriteVector(JsonWriter& json, Vector vector) {
  json.BeginList();
  for (int axis = 0; axis < Vector::length(); ++axis) WriteValue(json, vector[axis]);
  json.EndList();
}

}  // namespace

void Copying::Pair(const Object& original, const Object& copy) {
  copies[&original] = copy.GetHandle();
}

// A handle that finds no object comes back unchanged, as does one to an object outside the group:
// Pair takes real objects, so null is never a key.
ObjectHandle Copying::Redirect(ObjectHandle handle) const {
  const auto copy = copies.find(ObjectTable::Find(handle));
  return copy == copies.end() ? handle : copy->second;
}

// Fields that are not editor-set or have no copy function keep what `to` already holds. Both
// pointers must be to objects of `type`, as the copy functions get them untyped.
void Copying::CopyMembers(const TypeInfo& type, const void* from, void* to) const {
  for (const FieldInfo& field : type.fields) {
    if (field.isEditorSet && field.copy) field.copy(from, to, *this);
  }
}

void ReadValue(const JsonValue& json, bool& value) { value = json.AsBool(); }
void ReadValue(const JsonValue& json, int& value) { value = json.AsInt(); }
void ReadValue(const JsonValue& json, std::int64_t& value) { value = json.AsInt64(); }
void ReadValue(const JsonValue& json, float& value) { value = json.AsFloat(); }
void ReadValue(const JsonValue& json, double& value) { value = json.AsDouble(); }
void ReadValue(const JsonValue& json, std::string& value) { value = json.AsText(); }
void ReadValue(const JsonValue& json, Vector2& value) { value = ReadVector<Vector2>(json); }
void ReadValue(const JsonValue& json, Vector3& value) { value = ReadVector<Vector3>(json); }
void ReadValue(const JsonValue& json, Vector4& value) { value = ReadVector<Vector4>(json); }
void ReadValue(const JsonValue& json, Vector2Int& value) { value = ReadVector<Vector2Int>(json); }
void ReadValue(const JsonValue& json, Vector3Int& value) { value = ReadVector<Vector3Int>(json); }

// Takes three angles; a list of four quaternion components is refused.
void ReadValue(const JsonValue& json, Quaternion& value) {
  value = FromEuler(ReadVector<Vector3>(json));
}

void ReadValue(const JsonValue& json, Color& value) {
  if (json.IsText()) {
    const std::optional<Color> color = Color::FromHex(json.AsText());
    if (!color) json.Fail("expected a colour such as \"#FF8800\" or \"#FF880080\"");
    value = *color;
  } else if (json.Elements().size() == 3) {
    value = Color::FromVector({ReadVector<Vector3>(json), 1});
  } else {
    value = Color::FromVector(ReadVector<Vector4>(json));
  }
}

void ReadValue(const JsonValue& json, Rect& value) {
  const auto numbers = ReadVector<Vector4>(json);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void WriteValue(JsonWriter& json, bool value) { json.Bool(value); }
void WriteValue(JsonWriter& json, int value) { json.Integer(value); }
void WriteValue(JsonWriter& json, std::int64_t value) { json.Integer(value); }
void WriteValue(JsonWriter& json, float value) { json.Number(value); }
void WriteValue(JsonWriter& json, double value) { json.Number(value); }
void WriteValue(JsonWriter& json, const std::string& value) { json.Text(value); }
void WriteValue(JsonWriter& json, Vector2 value) { WriteVector(json, value); }
void WriteValue(JsonWriter& json, Vector3 value) { WriteVector(json, value); }
void WriteValue(JsonWriter& json, Vector4 value) { WriteVector(json, value); }
void WriteValue(JsonWriter& json, Vector2Int value) { WriteVector(json, value); }
void WriteValue(JsonWriter& json, Vector3Int value) { WriteVector(json, value); }
void WriteValue(JsonWriter& json, Quaternion value) { WriteVector(json, ToEuler(value)); }
void WriteValue(JsonWriter& json, Color value) { WriteVector(json, value.ToVector()); }

// The corner comes before the size: a rectangle from (10, 20) that is 30 wide and 40 high becomes
// [10, 20, 30, 40].
void WriteValue(JsonWriter& json, Rect value) {
  WriteVector(json, Vector4(value.Min(), value.Size()));
}

void FailWithChoices(const JsonValue& json, std::span<const EnumMember> members) {
  std::string choices;
  // `choices` is empty before the first name, which so gets no comma: "Low" and "High" become
  // "Low, High".
  for (const EnumMember& member : members) {
    choices += fmt::format("{}{}", choices.empty() ? "" : ", ", member.name);
  }
  json.Fail(fmt::format("\"{}\" is not one of {}", json.AsText(), choices));
}

}  // namespace Runtime
