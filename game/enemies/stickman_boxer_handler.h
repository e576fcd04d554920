#pragma once

#include <cstddef>
#include <vector>

#include "game/runner/keyed_animation_player.h"
#include "runtime/flow/reactive_property.h"

namespace Runtime {
class MeshRenderer;
class ParticleEmitter;
class WorldText;
}  // namespace Runtime

namespace Kezmo::Ostrane {

enum class BoxerModes { Idle, Beat, Death };

/// An enemy boxer. Every shot at it pays coins and wears its level down, until it falls; while it
/// stands, it punches a runner who reaches it.
///
/// `ClipFull` holds "Idle0", "Idle1" and so on, "Beat1" and "Beat2"; `Clips` holds "Attach_2" and
/// "Death". A missing clip is skipped. The object's first child is the figure.
class StickmanBoxerHandler : public KeyedAnimationPlayer {
 public:
  static void Describe(Runtime::TypeBuilder<StickmanBoxerHandler>& type);

  void OnFirstFrame() override;
  void OnTriggerContact(Runtime::Collider& other) override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  /// Plays what belongs to that mode, whatever was playing.
  void ModesManagment(BoxerModes boxerModes);
  /// Takes that much damage. A fatal blow also throws the figure back.
  void LevelProcces(int count);
  /// Takes 1 damage, and falls on the spot when that is fatal.
  void LevelProcces();

  Runtime::ReactiveProperty<float> Level;  ///< It falls below 1.
  Runtime::Ref<Runtime::WorldText> LevelText;
  Runtime::Ref<Runtime::MeshRenderer> Body;
  Runtime::Color DamagedColor;                          ///< Of `Body`, after `Level` - 1 hits.
  Runtime::Ref<Runtime::ParticleEmitter> CoinParticle;  ///< A template.

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() { EndPendingClips(); }

 private:
  struct IdleCycle {
    std::vector<float> times{0};     ///< 0, and then when each idle clip ends.
    std::size_t currentTimePer = 0;  ///< Which of them is next.
    std::size_t iterationCount = 0;  ///< The number of the clip that begins then.
  };

  void TakeHit(int damage);
  /// Returns whether that was fatal.
  bool LoseLevels(int count);
  void ShowLevel();
  void ColorChange();

  void IdleLifeCircle();
  void Advance(IdleCycle& cycle);
  void Beat();
  void Death();
  void EndPendingClips();

  Runtime::SerialDisposable hitDispose;  ///< The return from a flinch to idling.
  Runtime::SerialDisposable idleDispose;
  float timer = 0;  ///< Seconds into the idle cycle.
  bool isAvaiableColorChange = false;
  Runtime::Color colorPer = Runtime::Colors::kClear;  ///< How much darker each hit makes it.
};

}  // namespace Kezmo::Ostrane
