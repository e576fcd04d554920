/*
 * Fills a single registry by passing it through the registration function of each module in turn,
 * from the engine's graphics up to the samples. The registry is local and returned by value, so
 * each call does the whole registration again.
 */
#include "app/launch/all_types.h"

#include "framework/ai/types.h"
#include "framework/analytics/types.h"
#include "framework/core/types.h"
#include "framework/engine/types.h"
#include "framework/fire/types.h"
#include "framework/meta/types.h"
#include "framework/services/types.h"
#include "game/types.h"
#include "kit/types.h"
#include "runtime/animation/types.h"
#include "runtime/audio/types.h"
#include "runtime/graphics/types.h"
#include "runtime/navigation/types.h"
#include "runtime/physics/types.h"
#include "runtime/ui/types.h"
#include "samples/types.h"

namespace Launch {

Runtime::TypeRegistry AllTypes() {
  Runtime::TypeRegistry types;
  // A new module needs its own line in this list: the desktop program gives its Application this
  // registry and no other.
  Runtime::RegisterGraphicsTypes(types);
  Runtime::RegisterPhysicsTypes(types);
  Runtime::RegisterNavigationTypes(types);
  Runtime::RegisterAnimationTypes(types);
  Runtime::RegisterAudioTypes(types);
  Runtime::RegisterUiTypes(types);
  Kezmo::RegisterCoreTypes(types);
  Kezmo::RegisterEngineTypes(types);
  Kezmo::RegisterAiTypes(types);
  Kezmo::RegisterFireTypes(types);
  Kezmo::RegisterAnalyticsTypes(types);
  Kezmo::RegisterMetaTypes(types);
  Kezmo::RegisterServicesTypes(types);
  Kezmo::HyperCasual::RegisterKitTypes(types);
  Kezmo::Ostrane::RegisterGameTypes(types);
  Samples::RegisterSampleTypes(types);

  return types;
}

}  // namespace Launch
