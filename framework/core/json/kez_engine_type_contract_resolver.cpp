/*
 * Refines the base resolver's answers in three steps: it adds editor-set members to a type's list,
 * has assets made through Assets::Create, and opens the editor-set members for reading and
 * writing.
 */
#include "framework/core/json/kez_engine_type_contract_resolver.h"

#include <algorithm>

#include "runtime/world/assets.h"

namespace Kezmo::Json::Serialization {

using namespace Runtime;

std::vector<const FieldInfo*> KezEngineTypeContractResolver::GetSerializableMembers(
    const TypeInfo& type) {
  std::vector<const FieldInfo*> members = ContractResolver::GetSerializableMembers(type);
  // Two passes append fields before properties, each in the order of type.fields, and skip what
  // the base already listed.
  for (const bool properties : {false, true}) {
    for (const FieldInfo& member : type.fields) {
      const bool isListed = std::ranges::count(members, &member) > 0;
      if (member.isEditorSet && member.isProperty == properties && !isListed) {
        members.push_back(&member);
      }
    }
  }
  return members;
}

ObjectContract KezEngineTypeContractResolver::CreateObjectContract(const TypeInfo& type) {
  ObjectContract contract = ContractResolver::CreateObjectContract(type);
  if (type.makeObject && type.IsAssignableTo(TypeOf<Asset>())) {
    // The lambda holds a reference, so the TypeInfo must outlive the contract.
    contract.createObject = [&type] { return Assets::Create(type); };
  }
  return contract;
}

JsonProperty KezEngineTypeContractResolver::CreateProperty(const FieldInfo& member) {
  JsonProperty property = ContractResolver::CreateProperty(member);
  if (member.isEditorSet && !property.isIgnored) {
    property.isReadable = true;
    // A member without a read function can be saved but not loaded.
    property.isWritable = member.read != nullptr;
    property.isExplicitlyMarked = true;
  }
  return property;
}

}  // namespace Kezmo::Json::Serialization
