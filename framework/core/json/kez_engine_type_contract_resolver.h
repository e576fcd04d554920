#pragma once

#include <vector>

#include "runtime/reflect/contract_resolver.h"

namespace Kezmo::Json::Serialization {

/// Saves the editor-set members too, public or not, and makes the assets that JSON has to create.
class KezEngineTypeContractResolver : public Runtime::ContractResolver {
 protected:
  std::vector<const Runtime::FieldInfo*> GetSerializableMembers(
      const Runtime::TypeInfo& type) override;
  Runtime::ObjectContract CreateObjectContract(const Runtime::TypeInfo& type) override;
  Runtime::JsonProperty CreateProperty(const Runtime::FieldInfo& member) override;
};

}  // namespace Kezmo::Json::Serialization
