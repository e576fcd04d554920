/*
 * Resolves a component singleton to an object that is ready for use: the one the caller found, or
 * a new one. Either way it passes through InitializeOnce, whose two flags keep a finished object
 * from starting up again and turn a nested start-up into an exception.
 */
#include "framework/core/singletons/singleton_component.h"

#include "framework/core/singletons/lazy_singleton.h"
#include "runtime/world/world.h"

namespace Kezmo::DesignPatterns::Singleton {

using namespace Runtime;

void SingletonComponent::Describe(TypeBuilder<SingletonComponent>& type) {
  type.Field("isAutoInitialized", &SingletonComponent::isAutoInitialized);
}

Ref<SingletonComponent> SingletonComponent::FindOrCreate(Ref<SingletonComponent> found,
                                                         const TypeInfo& type,
                                                         bool isShuttingDown) {
  // Shutting down only prevents creation; an object that was found is still initialised and
  // returned.
  if (!found && isShuttingDown) {
    Log::Warning("[{0}] Instance is already destroyed. Returning null.", type.fullName);
    return nullptr;
  }
  if (!found) {
    found = Ref(World::CreateObject(type.name)->Add(type)).As<SingletonComponent>();
    // Without a name of its own, the object keeps the one from its type.
    if (!found->Name().empty()) found->GetObject().SetName(found->Name());
  }
  found->InitializeOnce();
  return found;
}

void SingletonComponent::InitializeOnce() {
  if (IsInitialized()) return;
  // Sets the flag and tests its old value in one step.
  if (std::exchange(isInitializing, true)) ThrowReadDuringStartUp(typeid(*this));
  try {
    Initialize();
  } catch (...) {
    // Otherwise the next read after a failure would be reported as a nested one instead of trying
    // again.
    isInitializing = false;
    throw;
  }
  isInitializing = false;
}

}  // namespace Kezmo::DesignPatterns::Singleton
