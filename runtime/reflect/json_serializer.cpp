/*
 * Saves described classes as JSON and fills them from it, with the contract of each class deciding
 * which members take part. Serialize, Deserialize and Populate each make a short-lived
 * ContractWriting or ContractReading and start it at the outermost object. That helper passes
 * itself to each member's write or read function, so nested values can come back to it with the
 * same settings. Default settings come from a factory kept with the run.
 */
#include "runtime/reflect/json_serializer.h"

#include <set>

#include <fmt/core.h>

#include "runtime/base/errors.h"

namespace Runtime {
namespace {

struct Defaults {
  JsonSerializer::SettingsFactory factory;
};

class ContractWriting : public Writing {
 public:
  explicit ContractWriting(ContractResolver& resolver) : resolver(resolver) {}

  void WriteMembers(JsonWriter& json, const TypeInfo& type, const void* object) override {
    json.BeginObject();
    for (const JsonProperty& property : resolver.Resolve(type).properties) {
      if (!property.isReadable) continue;
      property.member->write(json.Key(property.member->name), object, *this);
    }
    json.EndObject();
  }

  void WriteReference(JsonWriter& json, const Object& target) override {
    // Holds the targets that are open now, not all that were met, so one object under two members
    // is simply written twice. The outermost object enters only when a Ref reaches it: with A and
    // B pointing to each other, saving A throws at the second B.
    if (!beingWritten.insert(&target).second) {
      throw JsonError(
          fmt::format("JSON can't hold \"{}\", which contains itself", target.LogName()));
    }
    WriteMembers(json, target.GetType(), ActualAddressOf(target));
    beingWritten.erase(&target);
  }

 private:
  ContractResolver& resolver;
  std::set<const Object*> beingWritten;
};

class ContractReading : public Reading {
 public:
  explicit ContractReading(const JsonSettings& settings) : settings(settings) {}

  void ReadMembers(const JsonValue& json, const TypeInfo& type, void* object) override {
    const ObjectContract& contract = settings.contractResolver->Resolve(type);
    // Follows the order of the text, not that of the class, so members are set in the order in
    // which they are written.
    for (const auto& [key, value] : json.Members()) {
      for (const JsonProperty& property : contract.properties) {
        if (property.isWritable && property.member->name == key)
          Read(value, *property.member, object);
      }
    }
  }

  ObjectHandle ReadReference(const JsonValue& json, const TypeInfo& wanted,
                             ObjectHandle current) override {
    Ref<Object> target(current);
    // A living target is filled in place, so other Refs to it see the new values. A missing one,
    // or any under Replace, is made by the contract of the declared class.
    if (!target || ReplacesRecords()) {
      const auto& create = settings.contractResolver->Resolve(wanted).createObject;
      if (!create) json.Fail(fmt::format("a {} can't be made from JSON", wanted.name));
      target = create();
    }
    // Uses the target's own class, so an existing object of a subclass gets its additional members
    // too.
    ReadMembers(json, target->GetType(), WholeObject(*target));
    return target.Handle();
  }

  bool ReplacesRecords() const override {
    return settings.objectCreation == ObjectCreation::Replace;
  }

 private:
  void Read(const JsonValue& json, const FieldInfo& member, void* object) {
    // Null empties a text member; elsewhere the member's own read function deals with it.
    std::string* missingText = json.IsNull() ? member.AddressIn<std::string>(object) : nullptr;
    if (missingText) return missingText->clear();
    member.read(json, object, *this);
  }

  const JsonSettings& settings;
};

}  // namespace

JsonSerializer::SettingsFactory& JsonSerializer::DefaultSettingsFactory() {
  return Run::Get<Defaults>().factory;
}

void JsonSerializer::InstallDefaultSettings() {
  SettingsFactory& factory = DefaultSettingsFactory();
  // The lambda owns the one settings object, so a change made through the factory's result reaches
  // later callers.
  if (!factory) factory = [shared = std::make_shared<JsonSettings>()] { return shared; };
}

JsonSettings JsonSerializer::DefaultSettings() {
  const Defaults* defaults = Run::Find<Defaults>();
  const auto settings = defaults && defaults->factory ? defaults->factory() : nullptr;
  // Returns a copy, but its resolver is still the shared one, along with the contracts worked out
  // so far. Fresh settings start with a new resolver.
  return settings ? *settings : JsonSettings();
}

std::string JsonSerializer::Serialize(const TypeInfo& type, const void* object,
                                      const JsonSettings& settings) {
  JsonWriter json;
  ContractWriting(*settings.contractResolver).WriteMembers(json, type, object);
  return json.Result();
}

std::shared_ptr<void> JsonSerializer::Deserialize(std::string_view text, const TypeInfo& type,
                                                  const JsonSettings& settings) {
  if (!type.makeValue) throw ArgumentError("type", type.name + " is no record that can be made");
  // Checked before parsing, since the parser would refuse an empty text as broken JSON.
  if (text.find_first_not_of(" \t\r\n") == text.npos) return nullptr;

  const JsonDocument document(text, type.name);
  if (document.Root().IsNull()) return nullptr;
  if (!document.Root().IsObject()) throw InvalidCastError("The JSON text holds no " + type.name);
  std::shared_ptr<void> value = type.makeValue();
  ContractReading(settings).ReadMembers(document.Root(), type, value.get());
  return value;
}

void JsonSerializer::Populate(std::string_view text, const TypeInfo& type, void* object,
                              const JsonSettings& settings) {
  // The whole text is parsed before the first member is set, so broken JSON leaves the object as
  // it was. The temporary document lives until ReadMembers returns. Unlike Deserialize, blank text
  // and "null" throw a JsonError here.
  ContractReading(settings).ReadMembers(JsonDocument(text, type.name).Root(), type, object);
}

}  // namespace Runtime
