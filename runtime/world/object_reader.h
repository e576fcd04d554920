#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/codec.h"
#include "runtime/world/asset.h"
#include "runtime/world/scene_object.h"

namespace Runtime {

/// Builds objects from content files, whose format docs/content.md describes. It drafts the whole
/// hierarchy first and reads fields afterwards, so a reference may point anywhere. Any fault throws
/// a JsonError that names the place; what was drafted then goes with the reader.
class ObjectReader : private Reading {
 public:
  ~ObjectReader() override;

  void DraftScene(const JsonValue& scene);
  SceneObject& DraftTemplate(const std::string& path);
  /// Reads the drafts' fields and hands over their roots, which are not in the world yet.
  std::vector<SceneObject*> Finish();

  void ReadAsset(const JsonValue& json, Asset& asset);
  /// Reads a plain record, such as the application's settings.
  void ReadMembers(const JsonValue& json, const TypeInfo& type, void* object) override;

 private:
  /// The fields that one file gives one component.
  struct Assignment {
    JsonValue fields;
    Component* component;
    SceneObject* top;  ///< What "/" stands for: the root of the template, or null in a scene.
  };

  SceneObject& Draft(const JsonValue& node, Transform* parent, SceneObject* top);
  void Apply(const JsonValue& node, SceneObject& object, SceneObject* top);
  void ApplyKey(std::string_view key, const JsonValue& value, SceneObject& object,
                SceneObject* top);
  void ApplyTemplate(const std::string& path, SceneObject& object);
  Component& FindOrAddComponent(std::string_view key, const JsonValue& place, SceneObject& object);
  void ReadField(std::string_view name, const JsonValue& json, const TypeInfo& type, void* object);

  ObjectHandle ReadReference(const JsonValue& json, const TypeInfo& wanted,
                             ObjectHandle current) override;
  ObjectHandle ResolveFile(const JsonValue& json, const TypeInfo& wanted) const;
  ObjectHandle ResolveInHierarchy(const JsonValue& json, const TypeInfo& wanted) const;
  SceneObject& Follow(std::string_view path, SceneObject* from, const JsonValue& place) const;

  std::vector<SceneObject*> roots;
  std::vector<Assignment> assignments;
  std::vector<std::string> openTemplates;
  const Assignment* assignment = nullptr;  ///< The one being read; null in an asset.
};

}  // namespace Runtime
