/*
 * Turns the description of a class into a TypeInfo that JSON and template code can work through
 * without knowing the class. TypeBuilder's Build settles the names first and then runs Describe,
 * which adds one FieldInfo for each member. The functions stored there take untyped addresses of
 * the whole object.
 */
#include "runtime/reflect/type_builder.h"

#include <cctype>

#include "runtime/base/errors.h"

namespace Runtime {

FieldMarks FieldMarks::With(std::any attribute) {
  if (field.isProperty) throw InvalidOperationError(field.name + " is a property, not a field");
  field.attributes.push_back(std::move(attribute));
  return *this;
}

void TypeBuilderBase::Abstract() {
  info.isAbstract = true;
  // Build has set this maker before Describe runs, so clearing it here lasts.
  info.makeValue = nullptr;
}

void TypeBuilderBase::SetNames(const std::type_info& type, bool isClassType) {
  info.fullName = FullNameOf(type);
  // The search stops at the first "<", so dots in template arguments don't count:
  // "Game.Box<Game.Item>" splits into "Game" and "Box<Game.Item>".
  const std::size_t dot = info.fullName.rfind('.', info.fullName.find('<'));
  const bool hasNamespace = dot != std::string::npos;
  info.name = hasNamespace ? info.fullName.substr(dot + 1) : info.fullName;
  info.nameSpace = hasNamespace ? info.fullName.substr(0, dot) : "";

  // Needs isAbstract to be set already. An abstract "ISaver" is an interface, an abstract "Item"
  // is not.
  const bool isInterface = info.isAbstract && info.name[0] == 'I' && std::isupper(info.name[1]);
  info.isClass = isClassType && !isInterface;
}

void TypeBuilderBase::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  const auto baseOf = [toBase](const void* object) { return toBase(const_cast<void*>(object)); };
  // Overwrites the flag, so a SaveOnlyMarkedMembers before Base would be lost.
  info.savesOnlyMarkedMembers = base.savesOnlyMarkedMembers;

  for (const FieldInfo& original : base.fields) {
    FieldInfo& field = info.fields.emplace_back(original);
    // Holds a reference into the base's TypeInfo, which TypeOf keeps in a static. The address is
    // converted first, since a base part may lie at an offset.
    field.write = [&original, baseOf](JsonWriter& json, const void* object, Writing& writing) {
      original.write(json, baseOf(object), writing);
    };
    // Wrapping an empty function would make a property without a setter look readable.
    if (original.read) {
      field.read = [&original, baseOf](const JsonValue& json, void* object, Reading& reading) {
        original.read(json, baseOf(object), reading);
      };
      field.copy = [&original, baseOf](const void* from, void* to, const Copying& copying) {
        original.copy(baseOf(from), baseOf(to), copying);
      };
    }
    if (original.address) {
      field.address = [&original, baseOf](void* object) {
        return original.address(baseOf(object));
      };
    }
  }
}

FieldMarks TypeBuilderBase::AddField(std::string name, std::function<void*(void*)> address,
                                     ValueCodec codec) {
  FieldInfo& field = info.fields.emplace_back();
  field.name = std::move(name);
  field.valueType = codec.type;
  field.address = address;
  field.read = [address, codec](const JsonValue& json, void* object, Reading& reading) {
    codec.read(json, address(object), reading);
  };
  field.write = [address, codec](JsonWriter& json, const void* object, Writing& writing) {
    codec.write(json, address(const_cast<void*>(object)), writing);
  };
  field.copy = [address, codec](const void* from, void* to, const Copying& copying) {
    codec.copy(address(const_cast<void*>(from)), address(to), copying);
  };
  // Refers into the vector, so it is good only until the next member is added.
  return FieldMarks(field);
}

FieldInfo& TypeBuilderBase::AddProperty(std::string name) {
  FieldInfo& field = info.fields.emplace_back();
  field.name = std::move(name);
  field.isProperty = true;
  return field;
}

}  // namespace Runtime
