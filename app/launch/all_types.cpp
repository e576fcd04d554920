#include "app/launch/all_types.h"

#include "framework/engine/types.h"
#include "runtime/animation/types.h"

namespace Launch {

Runtime::TypeRegistry AllTypes() {
  Runtime::TypeRegistry types;
  Runtime::RegisterAnimationTypes(types);
  Kezmo::RegisterEngineTypes(types);

  return types;
}

}  // namespace Launch
