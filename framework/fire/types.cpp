/*
 * Adds the fire system's classes to a type registry, all in one call and under the name
 * "framework".
 */
#include "framework/fire/types.h"

#include "framework/fire/debug/kez_fire_testers.h"
#include "framework/fire/debug/kez_grid_info_gizmos_drawer.h"
#include "framework/fire/extinguish/kez_raycast_fire_extinguish.h"
#include "framework/fire/initialization/kez_fire_start_position_setter.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterFireTypes(Runtime::TypeRegistry& types) {
  using namespace Systems::FireSystem;
  // Each class needs its full definition from the headers above. Another fire class that belongs
  // in the registry goes into this list.
  types.Add<KezFireCreator, Initialization::KezNearestColliderFireStartPositionSetter,
            Initialization::KezRandomMeshFilterFireStartPositionSetter,
            Extinguish::KezRaycastFireExtinguish, Test::KezFireCreatorTester,
            Test::KezFireDamageTester, Systems::FireSystem::Gizmos::KezGridInfoGizmosDrawer>(
      "framework");
}

}  // namespace Kezmo
