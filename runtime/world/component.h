#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/reflect/ref.h"

namespace Runtime {

class Collider;
class SceneObject;
class Transform;

/// The hooks that the world calls on many components at once.
enum class Hook { PhysicsStep, Frame, AfterFrame, FirstFrame };

/// One ability of a scene object. The world calls its hooks on the main thread; an exception that
/// leaves one is logged with the object's name. A hook that is not overridden costs nothing.
class Component : public Object {
 public:
  SceneObject& GetObject() const { return *sceneObject; }
  Transform& GetTransform() const { return *objectTransform; }
  std::string LogName() const override;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object: the time between OnEnable and OnDisable.
  bool IsRunning() const { return isRunning; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Once, when its object is first active. Every object that came with it has all its fields by
  /// then, but maybe not its OnCreate.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before any of the next four.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerContact(Collider& /*other*/) {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  /// Only after an OnCreate. Its object and everything destroyed along with it are still there.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  /// After its fields were read from a content file. Throwing refuses that file.
  virtual void OnValidate() {}
  virtual void OnDrawDebug() {}
  virtual void OnDrawDebugSelected() {}

  /// A bit for each Hook that T overrides. A pointer to a hook that nobody overrides still belongs
  /// to Component; an override that is not public can't be pointed to at all.
  template <class T>
  static constexpr std::uint32_t TraitsOf() {
    return BitUnless(
               Hook::PhysicsStep, requires(PlainHook hook) { hook = &T::OnPhysicsStep; }) |
           BitUnless(
               Hook::Frame, requires(PlainHook hook) { hook = &T::OnFrame; }) |
           BitUnless(
               Hook::AfterFrame, requires(PlainHook hook) { hook = &T::OnAfterFrame; }) |
           BitUnless(
               Hook::FirstFrame, requires(PlainHook hook) { hook = &T::OnFirstFrame; });
  }

 protected:
  Component() = default;

 private:
  friend class HookSchedule;
  friend class SceneObject;
  friend class World;

  using PlainHook = void (Component::*)();
  static constexpr int kRepeatingHookCount = 3;

  static constexpr std::uint32_t BitUnless(Hook hook, bool isInherited) {
    return isInherited ? 0 : 1u << static_cast<int>(hook);
  }

  bool Overrides(Hook hook) const;
  bool IsDoomed() const;
  /// Calls whichever of OnCreate, OnEnable and OnDisable is due.
  void UpdateState();
  void Call(PlainHook hook);

  SceneObject* sceneObject = nullptr;
  Transform* objectTransform = nullptr;
  std::array<int, kRepeatingHookCount> placesInSchedule{-1, -1, -1};
  bool isEnabled = true;
  bool isRunning = false;
  bool wasCreated = false;
  bool hadFirstFrame = false;
  bool isMarkedForDestruction = false;
  bool isBeingDestroyed = false;
};

}  // namespace Runtime
