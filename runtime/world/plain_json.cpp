/*
 * Turns the editor-set members of an object into JSON and back. Writer and reader hand themselves
 * to each member's own function, so nested records and references can come back to the overrides
 * here. One test picks the members in both directions.
 */
#include "runtime/world/plain_json.h"

#include "runtime/world/assets.h"

namespace Runtime::PlainJson {
namespace {

bool TakesPart(const FieldInfo& member) { return member.isEditorSet && member.read; }

class PlainWriting : public Writing {
 public:
  void WriteMembers(JsonWriter& json, const TypeInfo& type, const void* object) override {
    json.BeginObject();
    for (const FieldInfo& member : type.fields) {
      if (TakesPart(member)) member.write(json.Key(member.name), object, *this);
    }
    json.EndObject();
  }

  void WriteReference(JsonWriter& json, const Object& target) override {
    json.Integer(target.InstanceId());
  }
};

class PlainReading : public Reading {
 public:
  void ReadMembers(const JsonValue& json, const TypeInfo& type, void* object) override {
    for (const auto& [key, value] : json.Members()) {
      const FieldInfo* member = type.FindField(key);
      // An unknown key is passed over, and a member that the JSON doesn't mention keeps the value
      // it had.
      if (member && TakesPart(*member)) member->read(value, object, *this);
    }
  }

  ObjectHandle ReadReference(const JsonValue& json, const TypeInfo& wanted,
                             ObjectHandle current) override {
    const int id = json.AsInt();
    for (const Ref<Object>& asset : Assets::AllLoaded()) {
      // Both identifier and type must match, so an asset of the wrong type is never handed out;
      // without a match the reference stays as it was.
      if (asset->InstanceId() == id && wanted.isInstance(*asset)) return asset.Handle();
    }
    return current;
  }
};

}  // namespace

std::string Serialize(const TypeInfo& type, const void* object) {
  JsonWriter json;
  PlainWriting().WriteMembers(json, type, object);
  return json.Result();
}

void Populate(std::string_view text, const TypeInfo& type, void* object) {
  PlainReading().ReadMembers(JsonDocument(text, type.name).Root(), type, object);
}

}  // namespace Runtime::PlainJson
