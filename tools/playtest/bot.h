#pragma once

#include "game/level/level.h"

namespace Runtime {
class Button;
}  // namespace Runtime

namespace Playtest {

/// A player. It may look at anything in the scene, but acts only with its one finger. This plain
/// one is the idle player: it presses play and next, and never steers.
class Bot {
 public:
  virtual ~Bot() = default;

  /// Call it before every frame. It does nothing outside a level.
  void Act();

 protected:
  static constexpr int kFinger = 0;

  /// A chance to do something on the start screen. Returns false when it is ready to play.
  virtual bool Browse() { return false; }
  /// Called in every frame of the run.
  virtual void Steer() {}
  /// Called once when the run is over.
  virtual void LetGo() {}

  /// Returns false, and does nothing, when the button is out of use or something covers it.
  static bool Tap(const Runtime::Button& button);

 private:
  void UseScreens();

  Runtime::Ref<Kezmo::Ostrane::Level> level;
  bool wasRunning = false;
  double restsUntil = 0;
};

}  // namespace Playtest
