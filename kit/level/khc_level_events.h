#pragma once

#include <optional>

#include "kit/level/khc_base_engine_event.h"
#include "kit/level/khc_level_scene.h"
#include "runtime/base/date_time.h"
#include "runtime/base/math.h"

namespace Kezmo::HyperCasual::Level::Events {

struct KhcLevelEventBase : HyperCasual::Events::KhcBaseEngineEvent {
  /// How long an end view waits before it shows, in place of its own delay.
  std::optional<Runtime::TimeSpan> ShowViewDelaySeconds;
};

/// One level, in order: OnLoad, OnStart, OnSuccess or OnFail, OnEnd, then OnLoadNext or OnRestart.
struct KhcLevelEvents final {
  /// Comes before the first frame of the level's own objects.
  struct OnLoad : KhcLevelEventBase {
    Model::KhcLevelScene LevelScene;
  };

  struct OnUnLoad : KhcLevelEventBase {
    Model::KhcLevelScene LevelScene;
  };

  struct OnStart : KhcLevelEventBase {};

  struct OnSuccess : KhcLevelEventBase {
    /// Where in the world to play the winner's effects, if not where they stand.
    std::optional<Runtime::Vector3> EffectsPlayerPosition;
  };

  struct OnFail : KhcLevelEventBase {};

  /// Published from within the delivery of OnSuccess or OnFail.
  struct OnEnd : KhcLevelEventBase {};

  /// The player asks for the next level.
  struct OnLoadNext : KhcLevelEventBase {};

  /// The player asks to play the level again.
  struct OnRestart : KhcLevelEventBase {};
};

}  // namespace Kezmo::HyperCasual::Level::Events
