#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "runtime/reflect/ref.h"
#include "runtime/reflect/type_info.h"

namespace Runtime {

/// How one described member takes part in saved JSON.
struct JsonProperty {
  const FieldInfo* member = nullptr;
  bool isIgnored = false;
  bool isReadable = false;          ///< Its value goes into JSON.
  bool isWritable = false;          ///< Its value is taken from JSON.
  bool isExplicitlyMarked = false;  ///< It counts even where only marked members are saved.
};

/// How one class is saved as a JSON object.
struct ObjectContract {
  std::vector<JsonProperty> properties;
  /// Makes the target of a Ref that JSON fills. Without it, only an existing target can be filled.
  std::function<Ref<Object>()> createObject;
};

/// Decides which of a class's described members its saved JSON holds: the public ones and those
/// marked for JSON, less the ignored ones. Main thread only.
class ContractResolver {
 public:
  virtual ~ContractResolver() = default;

  /// Worked out once for each type. It lists only the members that take part.
  const ObjectContract& Resolve(const TypeInfo& type);

 protected:
  virtual std::vector<const FieldInfo*> GetSerializableMembers(const TypeInfo& type);
  virtual ObjectContract CreateObjectContract(const TypeInfo& type);
  virtual std::vector<JsonProperty> CreateProperties(const TypeInfo& type);
  virtual JsonProperty CreateProperty(const FieldInfo& member);

 private:
  std::unordered_map<const TypeInfo*, ObjectContract> contracts;
};

}  // namespace Runtime
