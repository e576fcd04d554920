#include "framework/engine/types.h"

#include "framework/engine/animation/kez_simple_animation_player.h"
#include "framework/engine/cameras/kez_camera_manager.h"
#include "framework/engine/cameras/kez_debug_camera_switcher.h"
#include "framework/engine/cameras/kez_target_position_follower.h"
#include "framework/engine/cameras/kez_virtual_vibration_camera.h"
#include "framework/engine/drawing/kez_mesh_generator.h"
#include "framework/engine/drawing/kez_point_path_drawer.h"
#include "framework/engine/effects/kez_bounce_effect.h"
#include "framework/engine/effects/kez_continuous_blob_light_projector.h"
#include "framework/engine/effects/kez_continuous_canvas_group_fade_in_out_effect.h"
#include "framework/engine/effects/kez_continuous_rotater.h"
#include "framework/engine/effects/kez_effects_player.h"
#include "framework/engine/effects/kez_material_render_queue_setter.h"
#include "framework/engine/effects/kez_set_active_by_canvas_group_alpha.h"
#include "framework/engine/gizmos/kez_gizmos_drawers.h"
#include "framework/engine/input/kez_swipe_detector.h"
#include "framework/engine/input/kez_swipe_direction_detector.h"
#include "framework/engine/log_viewer/kez_log_viewer_invoker.h"
#include "framework/engine/scenes/kez_scene_invoker_after_seconds.h"
#include "framework/engine/scenes/kez_scene_loader_by_index.h"
#include "framework/engine/scenes/kez_scene_loader_by_name.h"
#include "framework/engine/views/kez_boot_view.h"
#include "framework/engine/views/kez_image_percent_view.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterEngineTypes(Runtime::TypeRegistry& types) {
  using namespace Effects;
  using namespace Gizmos;
  using namespace Presentation::View;
  using namespace Rendering;
  using namespace SceneManagement;

  types.Add<Animation::KezSimpleAnimationPlayer, LogViewer::KezLogViewerInvoker>("framework");
  types.Add<KezBaseView, KezBootView, KezImagePercentView>("framework");
  types.Add<KezEffectsPlayer, KezBounceEffect, KezContinuousCanvasGroupFadeInOutEffect,
            KezContinuousRotater, KezContinuousBlobLightProjector, KezSetActiveByCanvasGroupAlpha,
            KezMaterialRenderQueueSetter>("framework");
  types.Add<KezCameraBase, KezVirtualCamera, KezVirtualVibrationCamera, KezCameraManager,
            KezDebugCameraSwitcher, KezTargetPositionFollower>("framework");
  types.Add<KezSceneLoaderBase, KezSceneLoaderByIndex, KezSceneLoaderByName,
            KezNonObservedAsyncSceneLoaderByIndex, KezNonObservedAsyncSceneLoaderByName,
            KezSceneInvokerAfterSeconds>("framework");
  types.Add<KezSwipeDetector, Input::KezSwipeDetector>("framework");
  types.Add<KezGizmosDrawerBase, KezBoxColliderBoundsCenterGizmos, KezLastPositionsLineGizmosDrawer,
            KezLineDrawerOnPositionsGizmos, KezSphereGizmosDrawer>("framework");
  types.Add<Drawing::KezMeshGenerator, KezPointPathDrawer>("framework");
}

}  // namespace Kezmo
