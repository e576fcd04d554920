#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/world/scene_object.h"

namespace Runtime {

/// Where a new copy goes. What is left out stays as its original has it.
struct Placement {
  std::optional<Vector3> position;  ///< In the world.
  std::optional<Quaternion> rotation;
  Ref<Transform> parent;
};

/// Every scene object of the loaded scenes, and those that are kept across loads. Main thread only.
class World {
 public:
  World();

  /// A new, empty, active object.
  static Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent = nullptr);

  /// Copies the object of `original` (a scene object or any component, in a template or in the
  /// world) with all its descendants, and returns the copy's counterpart of `original`. OnCreate
  /// and OnEnable have run when this returns.
  template <class T>
  static Ref<T> Spawn(const Ref<T>& original, const Placement& placement = {}) {
    return Ref<T>(SpawnCopy(*original, placement));
  }

  template <class T>
  static Ref<T> Spawn(const Ref<T>& original, Vector3 position) {
    return Spawn(original, Placement{position});
  }

  /// The first component in hierarchy order that is a T. False when there is none.
  template <class T>
  static Ref<T> FindAny(Inactive inactive = Inactive::Skipped) {
    for (const SceneObject* root : Roots()) {
      if (const Ref<T> found = root->FindInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  static std::vector<Ref<T>> FindEvery(Inactive inactive = Inactive::Skipped) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : Roots()) root->AppendAllInChildren(found, inactive);
    return found;
  }

  /// The first object of that name in hierarchy order, active or not.
  static Ref<SceneObject> FindObject(std::string_view name);

  /// Valid until an object is made, destroyed or given another parent.
  static std::span<SceneObject* const> Roots();

  /// Calls `hook` for every component that has had its OnCreate, in hierarchy order. An exception
  /// is logged with the object's name.
  static void Broadcast(const std::function<void(Component&)>& hook);

 private:
  friend class Application;
  friend class Component;
  friend class ContentLibrary;
  friend class ObjectReader;
  friend class SceneObject;
  friend class Scenes;
  friend class Transform;

  struct DelayedDestruction {
    Ref<SceneObject> object;
    double time;
  };

  // Objects are built as drafts, outside the world, and enter it whole or not at all.
  static SceneObject& CreateDraft(std::string name, Transform* parent);
  static SceneObject& DraftCopy(const SceneObject& original, Transform* parent, Copying& copying,
                                std::vector<std::pair<Component*, Component*>>& pairs);
  static void Admit(std::span<SceneObject* const> drafts, Transform* parent = nullptr);
  static ObjectHandle SpawnCopy(const Object& original, const Placement& placement);
  static void Reparent(SceneObject& object, Transform* parent);

  static void Condemn(Object& object);
  static void CondemnAfter(SceneObject& object, float seconds);
  static void DestroyCondemned();
  /// Destroys at once every root that is not kept across loads, or else every one.
  static void Clear(bool spareKept);
  static void DestroyNow(std::span<SceneObject* const> objects);
  static void DestroyNow(Component& component);
  static void BidFarewell(std::span<Component* const> components);
  static void Release(SceneObject& object);

  std::vector<SceneObject*> roots;
  std::vector<Ref<Object>> condemned;
  std::vector<DelayedDestruction> delayed;
};

}  // namespace Runtime
