/*
 * Enters the kit's types into a type registry, all under one module name. RegisterKitTypes is the
 * only way in from outside and passes the registry to three helpers, which split the types into
 * services with their records, views, and controls. A new type needs its header included above and
 * an entry in the list that it fits, or this code will not register it.
 */
#include "kit/types.h"

#include "kit/analytics/khc_level_analytics_service.h"
#include "kit/character/khc_character_controller.h"
#include "kit/character/khc_smooth_camera_follow.h"
#include "kit/input/khc_clamped_object_rotation_with_touch_and_mouse.h"
#include "kit/input/khc_joystick_steer_controller.h"
#include "kit/level/khc_boot_scene_loader.h"
#include "kit/level/khc_level_end_events_listener.h"
#include "kit/sensors/wedge_sensor.h"
#include "kit/user/khc_auto_save_service.h"
#include "kit/views/khc_end_level_views.h"
#include "kit/views/khc_fade_on_level_events.h"
#include "kit/views/khc_fake_level_index_text_view.h"
#include "kit/views/khc_levels_view.h"
#include "kit/views/khc_line_renderer_setter.h"
#include "kit/views/khc_start_level_views.h"
#include "kit/views/khc_target_follower.h"
#include "kit/views/placeholder_views.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo::HyperCasual {
namespace {

constexpr std::string_view kModule = "kit";

void RegisterServices(Runtime::TypeRegistry& types) {
  types.Add<Level::KhcLevelInfoService, Level::KhcLevelLoadService,
            Level::Events::Listener::KhcLevelEndEventsListener, Level::Model::KhcLevelInfoEntity,
            CustomAsset::KhcBootSceneLoader>(kModule);
  types.Add<User::KhcUserInfoService, User::Model::KhcUserInfoEntity, KhcAutoSaveService>(kModule);
  types.Add<Analytics::Level::KhcLevelAnalyticsService>(kModule);
}

// The using directives stay inside the function, so that Presentation::View::Level can't be
// confused with the Level that RegisterServices names.
void RegisterViews(Runtime::TypeRegistry& types) {
  using namespace Presentation::View;
  using namespace Presentation::View::Level;
  types.Add<KhcBaseView, KhcGameView, KhcInGameView, KhcMainMenuView>(kModule);
  types.Add<KhcStartLevelView, KhcStartLevelButtonView, KhcSuccessLevelView, KhcFailLevelView>(
      kModule);
  types.Add<KhcFakeLevelIndexTextView, KhcLevelsView, KhcLevelView>(kModule);
  types.Add<UserInterface::KhcFadeOnLevelEvents, UserInterface::KhcTargetFollower,
            Drawing::KhcLineRendererSetter>(kModule);
}

void RegisterControls(Runtime::TypeRegistry& types) {
  using namespace Character::Movement;
  types.Add<Character::KhcCharacterController, Character::InputSystem::KhcCharacterInputController>(
      kModule);
  types.Add<Animation::KhcCharacterAnimationController,
            Character::Animation::KhcCharacterAnimationParameterSettings>(kModule);
  types.Add<KhcCharacterMovementController, KhcContinuousCharacterMovementController,
            KhcCharacterMovementSettings>(kModule);
  // Only Character::Movement is opened above, so this InputSystem is a different namespace from
  // the Character::InputSystem of the first call.
  types.Add<InputSystem::KhcSteerController, InputSystem::Joystick::KhcJoystickSteerController,
            KhcClampedObjectRotationWithTouchAndMouse>(kModule);
  // Hypercasual with a small c is a namespace of its own beside HyperCasual, found here through
  // the enclosing Kezmo. WedgeSensor is declared in it, so the spelling has to stay.
  types.Add<Cam::KhcSmoothCameraFollow, Hypercasual::Sensors::WedgeSensor>(kModule);
}

}  // namespace

void RegisterKitTypes(Runtime::TypeRegistry& types) {
  RegisterServices(types);
  RegisterViews(types);
  RegisterControls(types);
}

}  // namespace Kezmo::HyperCasual
