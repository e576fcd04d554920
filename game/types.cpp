/*
 * Adds the game's classes to a type registry, all under one module name. RegisterGameTypes does it
 * with one Add call per group, and the groups roughly follow the folders that the headers come
 * from. The classes are template arguments, so each has to be declared by an include above,
 * directly or through another header, and removing a class breaks the build here.
 */
#include "game/types.h"

#include "game/cameras/camera_handler.h"
#include "game/cameras/camera_system.h"
#include "game/coins/coin_effect.h"
#include "game/coins/coin_system.h"
#include "game/coins/level_end_coin_counter.h"
#include "game/cubes/fractal_cube.h"
#include "game/cubes/level_end_coin.h"
#include "game/cubes/level_end_manager.h"
#include "game/enemies/stickman_boxer_handler.h"
#include "game/extras/deneme.h"
#include "game/extras/slot_handler.h"
#include "game/extras/train_spline_level.h"
#include "game/gates/fire_gate.h"
#include "game/gates/material_group.h"
#include "game/gates/range_gate.h"
#include "game/gates/stack_gates.h"
#include "game/gates/trigger_point.h"
#include "game/gloves/box_glove_level.h"
#include "game/gloves/collactable_animation.h"
#include "game/gloves/collactable_object.h"
#include "game/gloves/collactable_text_animation.h"
#include "game/gloves/difficulty_table.h"
#include "game/gloves/glove_color_handler.h"
#include "game/gloves/stack_handler.h"
#include "game/gloves/upgrade_system.h"
#include "game/level/level.h"
#include "game/level/level_counter.h"
#include "game/level/level_system.h"
#include "game/obstacles/obstacle.h"
#include "game/obstacles/rope.h"
#include "game/obstacles/rope_obstacle.h"
#include "game/runner/character_animation.h"
#include "game/runner/character_handler.h"
#include "game/runner/character_movement.h"
#include "game/runner/player_swerve.h"
#include "game/shooting/bullet_movement.h"
#include "game/shooting/shoot_point.h"
#include "game/shooting/shotter_handler.h"
#include "game/shop/buy_button_handler.h"
#include "game/shop/upgrade_button_handler.h"
#include "game/ui/canvas_handler.h"
#include "game/ui/haptic_manager.h"
#include "game/ui/play_button.h"
#include "game/ui/settings.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_fade.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void RegisterGameTypes(TypeRegistry& types) {
  constexpr char kModule[] = "game";
  types.Add<Level, LevelCounter, LevelSystem, ColorHandlerEvents>(kModule);
  types.Add<CharacterAnimation, CharacterHandler, CharacterMovement, PlayerSwerve>(kModule);
  types.Add<Gate, GateType, CounterGate, FireGate, RangeGate, MergeGate, SubtractGate, FinalPoint,
            MaterialGroup, TriggerPoint>(kModule);
  types.Add<Glove, BoxGloveLevel, CollactableAnimation, CollactableObject, CollactableTextAnimation,
            DifficultyTable, GloveColorHandler, StackHandler>(kModule);
  // KezMovementDirection has no include of its own here; shoot_point.h brings it in for its
  // DirectionValue.
  types.Add<BulletMovement, Data::Model::KezMovementDirection, ShootPoint, ShotterHandler>(kModule);
  // Rope lives in APP_NAME, so it needs the qualifier that its neighbours do without.
  types.Add<StickmanBoxerHandler, Obstacle, RopeObstacle, APP_NAME::Rope>(kModule);
  types.Add<CameraHandler, CameraSystem, CameraType>(kModule);
  types.Add<FractalCube, FractalCubeParts, LevelEndManager, LevenEndCubeScore>(kModule);
  types.Add<CoinEffect, CoinSystem, LevelEndCoin, LevelEndCoinCounter>(kModule);
  // UpgradeProperties has a Describe too but isn't in this list: it is a plain struct held by
  // value inside UpgradeDatas, not an asset or a script.
  types
      .Add<BuyButtonHandler, UpgradeButtonDatas, UpgradeButtonHandler, UpgradeDatas, UpgradeSystem>(
          kModule);
  // NextButtonHandler is declared beside UIFade in ui_fade.h, and PlayButtonEffect beside
  // PlayButtonHandler in play_button.h, so neither has a header of its own name to include.
  types.Add<CanvasHandler, HapticManager, NextButtonHandler, PlayButtonEffect, PlayButtonHandler,
            Settings, Tutorial, UIFade>(kModule);
  types.Add<APP_NAME::deneme, APP_NAME::SlotHandler, Pexlor::TrainSplineLevel>(kModule);
}

}  // namespace Kezmo::Ostrane
