#pragma once

#include <string>

#include "framework/core/bus/kez_message_bus.h"
#include "kit/level/khc_base_engine_event.h"
#include "runtime/flow/script.h"
#include "runtime/input/haptics.h"

namespace Kezmo::Ostrane {

// What the game's components tell each other over the bus. Delivery is immediate, and an event that
// nobody listens to is lost.

using HyperCasual::Events::KhcBaseEngineEvent;
using Reactive::KezMessageBus;

enum class GameStates { Start, Running, Final, Win, Empty };

/// Whether a piece of the screen is to be shown or hidden.
enum class ObjectStates { Active, Pasife };

struct LevelEvents {
  /// Asks the Level to enter a state.
  struct LevelStatesChange : KhcBaseEngineEvent {
    Ostrane::GameStates GameStates = Ostrane::GameStates::Start;
  };
};

struct CanvasEvents {
  /// The prompt to play.
  struct OnShowText : KhcBaseEngineEvent {
    ObjectStates IsActive = ObjectStates::Active;
  };
  struct OnShowFinal : KhcBaseEngineEvent {
    ObjectStates IsActive = ObjectStates::Active;
  };
  struct OnShowUpgrade : KhcBaseEngineEvent {
    ObjectStates IsActive = ObjectStates::Active;
  };
};

struct CameraEvents {
  struct CameraChange : KhcBaseEngineEvent {
    std::string Type;  ///< The value of the wanted camera's CameraType.
  };
  struct CameraShake : KhcBaseEngineEvent {};
  struct ConffetiPlay : KhcBaseEngineEvent {};
};

struct CharacterAnimationEvents {
  struct OnAnimationChange : KhcBaseEngineEvent {
    std::string Type;  ///< Matched against the runner's clip keys and clip names.
  };
};

struct HapticEvents {
  struct HapticStart : KhcBaseEngineEvent {
    Runtime::HapticKind HapticType = Runtime::HapticKind::Selection;
  };
};

struct CollisionEvents {
  /// A shot has landed. Everything that can be shot hears of it, and checks whether it was meant.
  struct OnCollisionEnter : KhcBaseEngineEvent {
    Runtime::Ref<Runtime::SceneObject> CollisionObject;
    int Sensity = 0;  ///< The damage.
  };
};

class ColorHandlerEvents : public Runtime::Script {
 public:
  /// A gate is about to act, so gloves may soon need another look.
  struct OnChangeLevel : KhcBaseEngineEvent {};
};

struct CoinSystemEvents {
  struct AddCoin : KhcBaseEngineEvent {
    int coinCount = 0;
  };
  struct DecreaseCoin : KhcBaseEngineEvent {
    int coinCount = 0;
  };
  /// Asks whether the player can afford a price. The CoinSystem answers in the event itself.
  struct SetUpgradeAvaiableValue : KhcBaseEngineEvent {
    bool IsUpgradable = false;  ///< The answer.
    bool DoUpgrade = false;     ///< Also pay it.
    int CoinCount = 0;          ///< The price.
  };
};

struct UpgradeSystemEvents {
  struct OnBuy : KhcBaseEngineEvent {
    int Index = 0;  ///< The upgrade track.
  };
  struct OnGetDamageValue : KhcBaseEngineEvent {
    int Value = 0;
  };
  struct OnGetLevelStartValue : KhcBaseEngineEvent {
    int Value = 0;
  };
};

struct TouchEvents {
  struct FingerTouchStates {
    struct OnSwerveStart : KhcBaseEngineEvent {};
    struct OnSwerve : KhcBaseEngineEvent {
      Runtime::Vector2 vector2;  ///< The finger's scaled movement times the frame time.
    };
    struct OnSwerveEnd : KhcBaseEngineEvent {};
  };
  struct FingerTouch {};
};

/// Calls `onHit` with the damage of each shot that lands on the object of `target`, its owner.
template <class Handler>
Runtime::Disposable SubscribeToHits(Runtime::Script* target, Handler onHit) {
  return KezMessageBus::OnEvent<CollisionEvents::OnCollisionEnter>().Subscribe(
      target, [target, onHit](const auto& hit) {
        if (hit.CollisionObject == target->GetObject()) onHit(hit.Sensity);
      });
}

/// Asks for the one haptic that the game uses.
inline void RequestSoftImpact() {
  KezMessageBus::Publish(HapticEvents::HapticStart{.HapticType = Runtime::HapticKind::SoftImpact});
}

/// Asks the runner to play "Idle", "Run", "Gate" or "Final".
inline void RequestAnimation(std::string type) {
  KezMessageBus::Publish(CharacterAnimationEvents::OnAnimationChange{.Type = std::move(type)});
}

}  // namespace Kezmo::Ostrane
