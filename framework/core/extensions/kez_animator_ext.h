#pragma once

#include "runtime/animation/animator.h"

namespace Kezmo::Extensions::KezAnimatorExt {

inline void ResetTriggers(Runtime::Ref<Runtime::Animator> animator) {
  for (const std::string& name : animator->Triggers()) {
    animator->ClearTrigger(Runtime::Animator::IdOf(name));
  }
}

}  // namespace Kezmo::Extensions::KezAnimatorExt
