/*
 * Adds the animation assets and components to a type registry, all under "runtime".
 */
#include "runtime/animation/types.h"

#include "runtime/animation/animator.h"
#include "runtime/reflect/type_registry.h"

namespace Runtime {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<Clip, LinearMixer, ClipPlayer, AnimatorRules, Animator>("runtime");
}

}  // namespace Runtime
