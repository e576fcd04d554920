/*
 * Works out which members of a type take part in JSON, and how. Resolve builds a type's contract
 * at the first request, through the methods below it, and answers later requests from `contracts`.
 */
#include "runtime/reflect/contract_resolver.h"

namespace Runtime {

const ObjectContract& ContractResolver::Resolve(const TypeInfo& type) {
  // The address of the TypeInfo is the key, and the contracts point at its fields, so it must
  // outlive them and keep its fields in place.
  if (const auto known = contracts.find(&type); known != contracts.end()) return known->second;

  ObjectContract contract = CreateObjectContract(type);
  // On a type that saves only marked members, a public one without a mark is dropped here, though
  // GetSerializableMembers let it through.
  std::erase_if(contract.properties, [&](const JsonProperty& property) {
    return property.isIgnored || (type.savesOnlyMarkedMembers && !property.isExplicitlyMarked);
  });
  return contracts[&type] = std::move(contract);
}

std::vector<const FieldInfo*> ContractResolver::GetSerializableMembers(const TypeInfo& type) {
  std::vector<const FieldInfo*> members;
  for (const FieldInfo& member : type.fields) {
    if (member.isPublic || member.isJsonMarked) members.push_back(&member);
  }
  return members;
}

ObjectContract ContractResolver::CreateObjectContract(const TypeInfo& type) {
  return {CreateProperties(type)};
}

std::vector<JsonProperty> ContractResolver::CreateProperties(const TypeInfo& type) {
  std::vector<JsonProperty> properties;
  for (const FieldInfo* member : GetSerializableMembers(type)) {
    properties.push_back(CreateProperty(*member));
  }
  return properties;
}

JsonProperty ContractResolver::CreateProperty(const FieldInfo& member) {
  const bool isReachable = member.isPublic || member.isJsonMarked;
  // A member without a read function can be written to JSON but not set from it.
  return {.member = &member,
          .isIgnored = member.isJsonIgnored,
          .isReadable = isReachable,
          .isWritable = isReachable && member.read,
          .isExplicitlyMarked = member.isJsonMarked};
}

}  // namespace Runtime
