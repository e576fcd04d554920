#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Effects {

/// Activates a prepared effects object. One that is active already is not restarted.
class KezEffectsPlayer : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezEffectsPlayer>& type);

  void Play();
  /// `position` is in the world.
  void PlayAt(Runtime::Vector3 position);

 private:
  Runtime::Ref<Runtime::SceneObject> effects;
};

}  // namespace Kezmo::Effects
