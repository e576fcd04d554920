#pragma once

#include "runtime/flow/script.h"
#include "runtime/world/scenes.h"

namespace Kezmo::SceneManagement {

class IKezSceneLoader {
 public:
  virtual ~IKezSceneLoader() = default;

  virtual Runtime::LoadMode Mode() const = 0;
  virtual void SetMode(Runtime::LoadMode mode) = 0;
  /// Loads the loader's own scene in its own mode.
  virtual void Load() = 0;
};

class KezSceneLoaderBase : public Runtime::Script, public virtual IKezSceneLoader {
 public:
  static void Describe(Runtime::TypeBuilder<KezSceneLoaderBase>& type) {
    type.Field("mode", &KezSceneLoaderBase::mode);
  }

  Runtime::LoadMode Mode() const final { return mode; }
  void SetMode(Runtime::LoadMode value) final { mode = value; }

 private:
  Runtime::LoadMode mode = Runtime::LoadMode::Single;
};

}  // namespace Kezmo::SceneManagement
