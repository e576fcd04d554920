/*
 * Answers questions about types that are known only at run time. Relations between them come from
 * throwing a pointer of one type and catching it as another.
 */
#include "runtime/reflect/type_info.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

namespace Runtime {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return field == fields.end() ? nullptr : &*field;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
  // Null will do here, as only the type of the thrown pointer decides which handler catches it.
  void* object = nullptr;
  return this == &other || other.catchPointer(*this, object);
}

void* TypeInfo::CastTo(const TypeInfo& base, void* object) const {
  return base.catchPointer(*this, object) ? object : nullptr;
}

std::string FullNameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();

  const auto replace = [&name](std::string_view from, std::string_view to) {
    for (std::size_t at; (at = name.find(from)) != name.npos;) name.replace(at, from.size(), to);
  };
  // Goes first, because its pattern needs the "::" that the next line replaces: "A::(anonymous
  // namespace)::B" becomes "A.B".
  replace("(anonymous namespace)::", "");
  replace("::", ".");
  return name;
}

}  // namespace Runtime
