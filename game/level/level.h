#pragma once

#include "game/events.h"
#include "game/scene_singleton.h"
#include "runtime/flow/reactive_property.h"

namespace Kezmo::Ostrane {

/// The course of one level: start screen, run, final stretch, win. Any state may follow any other,
/// and asking for the current one does nothing.
class Level : public KezSceneSingletonBase<Level> {
 public:
  void OnFirstFrame() override;

  virtual void StateChange(GameStates gameStates);

  Runtime::ReactiveProperty<GameStates> GameState{GameStates::Start};
  int LevelCollectCoin = 0;  ///< How many of the end cubes' coins were picked up.

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}

  virtual void ChangeGameStates();
  virtual void StartProcces();
  virtual void RunningProcces();
  virtual void FinishProcces();
  virtual void WinProcces();

 private:
  // What the start screen took from the runner, to hand back when the run begins.
  float initialSpeed = 0;
  float initialStrafeSpeed = 0;
  float initialStrafeLerpSpeed = 0;
  float initialBulletSpawnDelay = 0;
};

}  // namespace Kezmo::Ostrane
