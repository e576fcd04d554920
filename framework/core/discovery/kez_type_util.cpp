#include "framework/core/discovery/kez_type_util.h"

#include "runtime/base/errors.h"
#include "runtime/world/application.h"

namespace Kezmo::Utils::KezTypeUtil {

using namespace Runtime;

namespace {

struct Cache {
  const std::vector<const TypeInfo*> types = GetAllTypes().ToVector();
};

std::vector<const TypeInfo*> TypesOf(const TypeRegistry& domain) {
  std::vector<const TypeInfo*> types;
  for (const TypeModule& module : domain.Modules()) {
    types.insert(types.end(), module.types.begin(), module.types.end());
  }
  return types;
}

TypeSequence CachedTypes() { return TypeSequence::Gathered(Types); }

std::optional<std::string> NamespaceOf(const TypeInfo& type) {
  return type.nameSpace.empty() ? std::nullopt : std::optional(type.nameSpace);
}

TypeSequence GetTypesUnderNamespaceInternal(const TypeSequence& types,
                                            std::optional<std::string> prefix) {
  return types.Filter([prefix = std::move(prefix)](const TypeInfo* type) {
    if (type->nameSpace.empty()) return false;
    if (!prefix) throw ArgumentNullError("nameSpace");
    return type->nameSpace.starts_with(*prefix);
  });
}

const TypeInfo* GetTypeWithNameInternal(const TypeSequence& types, std::string_view name) {
  const auto matches = [name](const TypeInfo* type) { return type->name == name; };
  return types.Filter(matches).First().value_or(nullptr);
}

const TypeInfo* GetTypeWithFullNameInternal(const TypeSequence& types, std::string_view name) {
  const auto matches = [name](const TypeInfo* type) { return type->fullName == name; };
  return types.Filter(matches).First().value_or(nullptr);
}

}  // namespace

TypeSequence GetAllTypes() {
  return TypeSequence::Gathered([] { return TypesOf(Application::Current().Types()); });
}

TypeSequence GetAllTypes(const TypeRegistry& domain) {
  return TypeSequence::Gathered([&domain] { return TypesOf(domain); });
}

const std::vector<const TypeInfo*>& Types() { return Run::Get<Cache>().types; }

TypeSequence GetTypesUnderNamespace(std::string nameSpace) {
  return GetTypesUnderNamespaceInternal(GetAllTypes(), std::move(nameSpace));
}

TypeSequence GetTypesUnderNamespace(const TypeInfo& type) {
  return GetTypesUnderNamespaceInternal(GetAllTypes(), NamespaceOf(type));
}

TypeSequence GetTypesUnderNamespaceCached(std::string nameSpace) {
  return GetTypesUnderNamespaceInternal(CachedTypes(), std::move(nameSpace));
}

TypeSequence GetTypesUnderNamespaceCached(const TypeInfo& type) {
  return GetTypesUnderNamespaceInternal(CachedTypes(), NamespaceOf(type));
}

const TypeInfo* GetType(std::string_view type) {
  return GetTypeWithFullNameInternal(GetAllTypes(), type);
}

const TypeInfo* GetTypeCached(std::string_view type) {
  return GetTypeWithFullNameInternal(CachedTypes(), type);
}

const TypeInfo* GetTypeWithName(std::string_view type) {
  return GetTypeWithNameInternal(GetAllTypes(), type);
}

const TypeInfo* GetTypeWithNameCached(std::string_view type) {
  return GetTypeWithNameInternal(CachedTypes(), type);
}

TypeSequence ChildrenAmong(const TypeSequence& types, const TypeInfo& parent) {
  return types.Filter(
      [&parent](const TypeInfo* type) { return type != &parent && type->IsAssignableTo(parent); });
}

}  // namespace Kezmo::Utils::KezTypeUtil
