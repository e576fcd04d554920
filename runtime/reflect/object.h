#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/disposable.h"
#include "runtime/base/run.h"

namespace Runtime {

struct TypeInfo;
template <class T>
class TypeBuilder;

/// Names one object for good: its slot in the run's ObjectTable, and which tenant of that slot.
struct ObjectHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const ObjectHandle&) const = default;
};

/// Whatever a Ref can point to: a scene object, a component or a data asset. The run owns it.
class Object {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const TypeInfo& GetType() const { return *objectType; }
  /// An object gets it after its constructor. Until then this throws InvalidOperationError, and so
  /// does making a Ref or an Owner of `this`.
  ObjectHandle GetHandle() const {
    if (!objectType) ThrowNotYetInTheRun();
    return objectHandle;
  }
  /// Unique in the run. That of an asset read from the content is the same in every run.
  int InstanceId() const { return instanceId; }
  /// What the log calls this object.
  virtual std::string LogName() const = 0;

  /// Makes an activity end when this object does.
  void Own(Disposable activity) { ownedActivities.Add(std::move(activity)); }

  /// Facts about a subclass that only the compiler knows, kept in its TypeInfo.
  template <class T>
  static constexpr std::uint32_t TraitsOf() {
    return 0;
  }

 protected:
  Object() = default;
  void SetInstanceId(int id) { instanceId = id; }

 private:
  friend class ObjectTable;

  [[noreturn]] void ThrowNotYetInTheRun() const;

  const TypeInfo* objectType = nullptr;
  ObjectHandle objectHandle;
  int instanceId = 0;
  CompositeDisposable ownedActivities;
};

/// Owns the run's objects. Only the runtime makes and releases them here; everything else goes
/// through the world.
class ObjectTable {
 public:
  /// Null when the object is gone.
  static Object* Find(ObjectHandle handle) {
    const ObjectTable* table = Run::Find<ObjectTable>();
    if (!table || handle.index >= table->slots.size()) return nullptr;
    const Slot& slot = table->slots[handle.index];
    return slot.generation == handle.generation ? slot.object.get() : nullptr;
  }

  /// Throws InvalidOperationError when the type is no concrete Object.
  static Object& Make(const TypeInfo& type);
  /// Ends the object's activities, turns its Refs false and deletes it.
  static void Release(Object& object);
  static void ReleaseAll();
  static int Count();

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    std::uint32_t generation = 1;
  };

  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  int lastInstanceId = 0;
};

}  // namespace Runtime
