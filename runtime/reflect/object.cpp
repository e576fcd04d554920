/*
 * Makes, numbers and releases the objects of a run. Each lives in a slot of the ObjectTable, and
 * its handle pairs the slot's index with a generation number. Slots are used again, but with a new
 * generation, so handles to an earlier tenant no longer match.
 */
#include "runtime/reflect/object.h"

#include "runtime/base/errors.h"
#include "runtime/reflect/type_info.h"

namespace Runtime {
namespace {

/// Counts across runs, so that a Ref which outlives its Application finds no tenant in the next.
std::uint32_t NextGeneration() {
  static std::uint32_t last = 0;
  // Skips 0 when the counter wraps, since 0 is the generation of a default ObjectHandle.
  if (++last == 0) ++last;
  return last;
}

}  // namespace

void Object::ThrowNotYetInTheRun() const {
  throw InvalidOperationError(FullNameOf(typeid(*this)) +
                              " can't be referred to or own anything in its constructor: use "
                              "OnCreate");
}

Object& ObjectTable::Make(const TypeInfo& type) {
  if (!type.makeObject) throw InvalidOperationError("Can't make an object of type " + type.name);
  auto& table = Run::Get<ObjectTable>();
  // Made before a slot is taken, so a constructor that throws uses up none.
  std::unique_ptr<Object> object = type.makeObject();

  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(table.slots.size());
    table.slots.emplace_back();
  }
  const std::uint32_t index = table.freeSlots.back();
  table.freeSlots.pop_back();

  Slot& slot = table.slots[index];
  slot.generation = NextGeneration();
  object->objectType = &type;
  object->objectHandle = {index, slot.generation};
  // Counting down leaves the positive identifiers to the content's assets.
  object->instanceId = --table.lastInstanceId;
  slot.object = std::move(object);
  return *slot.object;
}

void ObjectTable::Release(Object& object) {
  // Comes first, so that activities end while the object can still be found by its handle.
  object.ownedActivities.Dispose();

  auto& table = Run::Get<ObjectTable>();
  const std::uint32_t index = object.objectHandle.index;
  // Empties the slot before the destructor runs at the end of this function. By then Refs to the
  // object are false and the table is up to date.
  const std::unique_ptr<Object> doomed = std::move(table.slots[index].object);
  table.freeSlots.push_back(index);
}

void ObjectTable::ReleaseAll() {
  auto& slots = Run::Get<ObjectTable>().slots;
  for (std::size_t index = slots.size(); index-- > 0;) {
    // Skips free slots, including those emptied by an earlier Release in this loop.
    if (slots[index].object) Release(*slots[index].object);
  }
}

int ObjectTable::Count() {
  const auto& table = Run::Get<ObjectTable>();
  return static_cast<int>(table.slots.size() - table.freeSlots.size());
}

}  // namespace Runtime
