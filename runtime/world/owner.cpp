/*
 * Ties the end of an activity to an object: the empty handle puts it in a collection for the whole
 * run, a handle that finds its object passes it there, and one whose object is gone ends it at
 * once.
 */
#include "runtime/world/owner.h"

namespace Runtime {
namespace {

struct RunActivities : CompositeDisposable {};

}  // namespace

Disposable Owner::Own(Disposable activity) const {
  if (handle == ObjectHandle()) {
    Run::Get<RunActivities>().Add(activity);
  } else if (Object* object = ObjectTable::Find(handle)) {
    object->Own(activity);
  } else {
    activity.Dispose();
  }
  return activity;
}

void Owner::EndTheRun() { Run::Get<RunActivities>().Dispose(); }

std::string Owner::LogName() const {
  const Object* object = ObjectTable::Find(handle);
  return object ? object->LogName() : "";
}

}  // namespace Runtime
