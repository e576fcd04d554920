#include "framework/core/discovery/kez_type_ext.h"

#include "runtime/world/application.h"

namespace Kezmo::Extensions::KezTypeExt {

using namespace Runtime;

bool IsTypeOrSubclassOf(const TypeInfo& src, const TypeInfo& type) {
  return &src == &type || (type.isClass && src.IsAssignableTo(type));
}

Sequence<const TypeInfo*> GetConcreteTypes(const TypeInfo& type) {
  const auto neighbours = Sequence<const TypeInfo*>::Gathered([&type] {
    const TypeModule* module = Application::Current().Types().ModuleOf(type);
    return module ? module->types : std::vector<const TypeInfo*>();
  });
  return neighbours.Filter([](const TypeInfo* each) { return !each->isAbstract; });
}

Sequence<const TypeInfo*> GetConcreteTypesSubclassOf(const TypeInfo& type) {
  return GetConcreteTypes(type).Filter(
      [&type](const TypeInfo* each) { return each != &type && IsTypeOrSubclassOf(*each, type); });
}

}  // namespace Kezmo::Extensions::KezTypeExt
