/*
 * Runs a level by its state: a change of GameState, set directly or asked for by a
 * LevelStatesChange event, leads to the one handler for the new state. The start handler saves the
 * runner's speeds and the shooter's delay in members, and the running handler writes them back.
 * Start therefore has to come before Running, since the members are 0 until then.
 */
#include "game/level/level.h"

#include "game/runner/character_movement.h"
#include "game/shooting/shotter_handler.h"
#include "kit/level/khc_level_events.h"
#include "runtime/world/screen.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

void SetStartScreen(ObjectStates state) {
  KezMessageBus::Publish(CanvasEvents::OnShowText{.IsActive = state});
  KezMessageBus::Publish(CanvasEvents::OnShowUpgrade{.IsActive = state});
}

void RequestCamera(std::string type) {
  KezMessageBus::Publish(CameraEvents::CameraChange{.Type = std::move(type)});
}

void Halt(CharacterMovement& runner) {
  runner.Speed = 0;
  runner.StrafeSpeed = 0;
  runner.StrafeLerpSpeed = 0;
}

}  // namespace

void Level::OnFirstFrame() {
  Screen::Current().verticalSync = false;
  Screen::Current().targetFrameRate = 60;

  // GameState already holds Start, and setting the same value does nothing. Going through Empty
  // makes Start a real change for whoever has subscribed by now.
  GameState.SetValue(GameStates::Empty);
  GameState.SetValue(GameStates::Start);
  RegisterEventHandlers();
}

void Level::StateChange(GameStates gameStates) { GameState.SetValue(gameStates); }

void Level::RegisterEventHandlers() {
  // The wait lets the rest of the scene subscribe before the start screen is announced.
  After(0.05f, [this] { GameState.Subscribe(this, [this] { ChangeGameStates(); }); });
  KezMessageBus::OnEvent<LevelEvents::LevelStatesChange>().Subscribe(
      this, [this](const auto& request) { StateChange(request.GameStates); });
}

void Level::ChangeGameStates() {
  RequestSoftImpact();
  switch (GameState.Value()) {
    case GameStates::Start:
      return StartProcces();
    case GameStates::Running:
      return RunningProcces();
    case GameStates::Final:
      return FinishProcces();
    case GameStates::Win:
      return WinProcces();
    case GameStates::Empty:
      return;
  }
}

void Level::StartProcces() {
  SetStartScreen(ObjectStates::Active);

  CharacterMovement& runner = *CharacterMovement::Instance();
  // These must be read before Halt sets them to 0, or the run would begin with a runner that
  // stands still.
  initialSpeed = runner.Speed;
  initialStrafeSpeed = runner.StrafeSpeed;
  initialStrafeLerpSpeed = runner.StrafeLerpSpeed;
  Halt(runner);

  RequestCamera("StartCamera");
  RequestAnimation("Idle");

  ShotterHandler& shooter = *ShotterHandler::Instance();
  initialBulletSpawnDelay = shooter.SpawnDelay().Value();
  shooter.StopSpawn();
}

void Level::RunningProcces() {
  ShotterHandler& shooter = *ShotterHandler::Instance();
  shooter.StartSpawn();

  SetStartScreen(ObjectStates::Pasife);
  RequestCamera("RunningCamera");
  RequestAnimation("Run");

  CharacterMovement& runner = *CharacterMovement::Instance();
  // Hands back what StartProcces saved: a runner that came with a Speed of 5 was halted to 0 and
  // gets its 5 again. A speed or spawn delay that was set during the start screen is overwritten.
  runner.Speed = initialSpeed;
  runner.StrafeSpeed = initialStrafeSpeed;
  runner.StrafeLerpSpeed = initialStrafeLerpSpeed;
  shooter.SpawnDelay().SetValue(initialBulletSpawnDelay);
}

// Touches neither the speeds nor the spawning, so the run goes on through the final stretch.
void Level::FinishProcces() {
  RequestCamera("FinalCamera");
  RequestAnimation("Final");
}

// Halts the runner without saving its speeds first, so the members keep the values from the start
// screen and not zeros.
void Level::WinProcces() {
  RequestAnimation("Idle");
  KezMessageBus::Publish(HyperCasual::Level::Events::KhcLevelEvents::OnSuccess{});
  KezMessageBus::Publish(CameraEvents::ConffetiPlay{});
  ShotterHandler::Instance()->StopSpawn();
  Halt(*CharacterMovement::Instance());
}

}  // namespace Kezmo::Ostrane
