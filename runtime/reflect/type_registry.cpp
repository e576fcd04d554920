/*
 * Files each type under one module and under two names, short and full. The name keys are views
 * into the TypeInfo, which therefore has to outlive the registry.
 */
#include "runtime/reflect/type_registry.h"

#include <algorithm>

namespace Runtime {

void TypeRegistry::Add(std::string_view module, const TypeInfo& type) {
  if (ModuleOf(type)) return;

  const auto known = std::ranges::find(modules, module, &TypeModule::name);
  TypeModule& home =
      known != modules.end() ? *known : modules.emplace_back(TypeModule{std::string(module)});
  home.types.push_back(&type);
  // The first type keeps a shared short name, while a full name replaces whatever stood under the
  // same text.
  typesByName.try_emplace(type.name, &type);
  typesByName[type.fullName] = &type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto type = typesByName.find(name);
  return type == typesByName.end() ? nullptr : type->second;
}

const TypeModule* TypeRegistry::ModuleOf(const TypeInfo& type) const {
  for (const TypeModule& module : modules) {
    if (std::ranges::find(module.types, &type) != module.types.end()) return &module;
  }
  return nullptr;
}

}  // namespace Runtime
