#include "framework/engine/types.h"

#include "framework/engine/animation/kez_simple_animation_player.h"
#include "framework/engine/effects/kez_effects_player.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterEngineTypes(Runtime::TypeRegistry& types) {
  types.Add<Animation::KezSimpleAnimationPlayer, Effects::KezEffectsPlayer>("framework");
}

}  // namespace Kezmo
