#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/reflect/type_builder.h"

namespace Runtime {

/// The types of one floor, in the order in which they were added.
struct TypeModule {
  std::string name;
  std::vector<const TypeInfo*> types;
};

/// Every type that a program knows by name. Content files can name no others.
class TypeRegistry {
 public:
  /// Adds types to the module of that name, which is made when it is new. Adding a type a second
  /// time changes nothing.
  template <class... Types>
  void Add(std::string_view module) {
    (Add(module, TypeOf<Types>()), ...);
  }
  void Add(std::string_view module, const TypeInfo& type);

  /// Hooks run once, in the order in which they were added, before the first scene loads.
  void AddStartUpHook(std::function<void()> hook) { startUpHooks.push_back(std::move(hook)); }

  const std::deque<TypeModule>& Modules() const { return modules; }
  const std::vector<std::function<void()>>& StartUpHooks() const { return startUpHooks; }

  /// By full name, or else the first of that short name. Null when there is none.
  const TypeInfo* Find(std::string_view name) const;
  /// Null for a type that was never added.
  const TypeModule* ModuleOf(const TypeInfo& type) const;

 private:
  std::deque<TypeModule> modules;
  std::unordered_map<std::string_view, const TypeInfo*> typesByName;
  std::vector<std::function<void()>> startUpHooks;
};

}  // namespace Runtime
