#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/sequence.h"
#include "runtime/reflect/type_registry.h"

/// Finds registered types, module by module in the order of their adding. A domain is a registry:
/// the running Application's, unless one is given, which has to outlive the result. Lookups give
/// null when nothing matches. Main thread only.
namespace Kezmo::Utils::KezTypeUtil {

using TypeSequence = Runtime::Sequence<const Runtime::TypeInfo*>;
using NameSequence = Runtime::Sequence<std::string>;

TypeSequence GetAllTypes();
TypeSequence GetAllTypes(const Runtime::TypeRegistry& domain);
/// Every type, as of the run's first call. The cached forms below walk this list.
const std::vector<const Runtime::TypeInfo*>& Types();

/// Those whose namespace begins with that text, or with the namespace of `type`. When that
/// has none, the walk throws ArgumentNullError.
TypeSequence GetTypesUnderNamespace(std::string nameSpace);
TypeSequence GetTypesUnderNamespace(const Runtime::TypeInfo& type);
TypeSequence GetTypesUnderNamespaceCached(std::string nameSpace);
TypeSequence GetTypesUnderNamespaceCached(const Runtime::TypeInfo& type);

/// By full name.
const Runtime::TypeInfo* GetType(std::string_view type);
const Runtime::TypeInfo* GetTypeCached(std::string_view type);
/// The first of that short name.
const Runtime::TypeInfo* GetTypeWithName(std::string_view type);
const Runtime::TypeInfo* GetTypeWithNameCached(std::string_view type);

/// Those of `types` that derive from `parent` or implement it, abstract ones too.
TypeSequence ChildrenAmong(const TypeSequence& types, const Runtime::TypeInfo& parent);

template <class T>
TypeSequence GetChildrenTypes() {
  return ChildrenAmong(GetAllTypes(), Runtime::TypeOf<T>());
}

template <class T>
TypeSequence GetChildrenTypes(const Runtime::TypeRegistry& domain) {
  return ChildrenAmong(GetAllTypes(domain), Runtime::TypeOf<T>());
}

template <class T>
TypeSequence GetTypes() {
  return GetChildrenTypes<T>();
}

template <class T>
NameSequence GetTypesAsString() {
  return GetChildrenTypes<T>().Map(&Runtime::TypeInfo::fullName);
}

template <class T>
NameSequence GetTypesAsString(const Runtime::TypeRegistry& domain) {
  return GetChildrenTypes<T>(domain).Map(&Runtime::TypeInfo::fullName);
}

template <class T>
NameSequence GetFilteredClassList() {
  return GetTypes<T>().Filter(&Runtime::TypeInfo::isClass).Map(&Runtime::TypeInfo::name);
}

template <class T>
NameSequence GetFilteredClassListFull() {
  return GetTypes<T>().Filter(&Runtime::TypeInfo::isClass).Map(&Runtime::TypeInfo::fullName);
}

template <class T>
NameSequence GetFilteredTypeList() {
  return GetTypes<T>().Map(&Runtime::TypeInfo::name);
}

template <class T>
NameSequence GetFilteredTypeListFull() {
  return GetTypesAsString<T>();
}

}  // namespace Kezmo::Utils::KezTypeUtil
