#pragma once

#include <string>
#include <utility>

#include "framework/core/lifecycle/kez_initializable.h"
#include "framework/core/lifecycle/kez_namable.h"
#include "runtime/flow/script.h"

namespace Kezmo::DesignPatterns::Singleton {

/// The part of a component singleton that does not depend on its class.
class SingletonComponent : public Runtime::Script,
                           public virtual IKezInitializable,
                           public virtual IKezNamable {
 public:
  static void Describe(Runtime::TypeBuilder<SingletonComponent>& type);

  /// Whether it resolves Instance at its creation, instead of waiting for the first reader.
  bool IsAutoInitialized() const override { return isAutoInitialized; }
  void SetIsAutoInitialized(bool value) override { isAutoInitialized = value; }
  bool IsInitialized() const override { return isInitialized; }
  std::string Name() const override { return singletonName; }
  void SetName(std::string value) override { singletonName = std::move(value); }

  /// Runs when Instance first resolves to this object. An override calls it too.
  void Initialize() override { SetIsInitialized(true); }

 protected:
  SingletonComponent() = default;
  virtual void SetIsInitialized(bool value) { isInitialized = value; }

  /// Initialises `found`, or else a `type` on a new object, unless the class is shutting down.
  static Runtime::Ref<SingletonComponent> FindOrCreate(Runtime::Ref<SingletonComponent> found,
                                                       const Runtime::TypeInfo& type,
                                                       bool isShuttingDown);

 private:
  void InitializeOnce();

  std::string singletonName;
  bool isAutoInitialized = false;
  bool isInitialized = false;
  bool isInitializing = false;
};

}  // namespace Kezmo::DesignPatterns::Singleton
