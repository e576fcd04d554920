/*
 * Runs a boxer's level, colour and animations. A shot reaches TakeHit, which pays coins and passes
 * the damage on to LoseLevels; that lowers `Level`, which tints the body through its subscription,
 * then starts a flinch and, below 1, the fall. Idling runs on a per-frame timer and a flinch on a
 * delayed return to idling, held in `idleDispose` and `hitDispose`. A punch or a fall has to clear
 * both first, or they would soon play over it.
 */
#include "game/enemies/stickman_boxer_handler.h"

#include <utility>

#include "game/events.h"
#include "game/runner/character_movement.h"
#include "game/runner/tags.h"
#include "runtime/animation/clip.h"
#include "runtime/base/random.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/graphics/text/world_text.h"
#include "runtime/world/time.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr int kCoinsPerHit = 2;

}  // namespace

void StickmanBoxerHandler::Describe(TypeBuilder<StickmanBoxerHandler>& type) {
  type.Base<KeyedAnimationPlayer>();
  type.Field("Level", &StickmanBoxerHandler::Level);
  type.Field("LevelText", &StickmanBoxerHandler::LevelText);
  type.Field("Body", &StickmanBoxerHandler::Body);
  type.Field("DamagedColor", &StickmanBoxerHandler::DamagedColor);
  type.Field("CoinParticle", &StickmanBoxerHandler::CoinParticle);
}

void StickmanBoxerHandler::OnFirstFrame() {
  // A `Level` of 5 spreads the colour difference over 4 steps. At 1 the division would be by zero,
  // so `colorPer` keeps its default.
  if (Level.Value() > 1) {
    colorPer = (Body->OwnMaterial()->GetColor() - DamagedColor) / (Level.Value() - 1);
  }
  ShowLevel();
  RegisterEventHandlers();
  IdleLifeCircle();
}

void StickmanBoxerHandler::OnTriggerContact(Collider& other) {
  if (!IsPlayer(other)) return;
  EndPendingClips();
  CharacterMovement::Instance()->Collision();

  // The wind-up is hurried, so that the punch lands as the runner is thrown.
  PlayAnimation("Attach_2");
  // At triple speed, 0.15 seconds cover 0.45 seconds of the clip.
  CurrentState().SetSpeed(3);
  After(0.15f, [this] { CurrentState().SetSpeed(1); });
}

void StickmanBoxerHandler::ModesManagment(BoxerModes boxerModes) {
  EndPendingClips();
  switch (boxerModes) {
    case BoxerModes::Idle:
      return IdleLifeCircle();
    case BoxerModes::Beat:
      return Beat();
    case BoxerModes::Death:
      return Death();
  }
}

void StickmanBoxerHandler::LevelProcces(int count) {
  if (!LoseLevels(count)) return;
  After(0.1f, [this] {
    Transform& figure = GetTransform().Child(0);
    Animate(figure).MoveZ(figure.Position().z + 6, 0.45f).WithEase(Ease::OutCirc);
  });
}

void StickmanBoxerHandler::LevelProcces() { LoseLevels(1); }

void StickmanBoxerHandler::RegisterEventHandlers() {
  Level.Subscribe(this, [this] { ColorChange(); });
  SubscribeToHits(this, [this](int damage) { TakeHit(damage); });
}

void StickmanBoxerHandler::TakeHit(int damage) {
  RequestSoftImpact();
  World::Spawn(CoinParticle, GetTransform().Position());
  KezMessageBus::Publish(CoinSystemEvents::AddCoin{.coinCount = kCoinsPerHit});
  LevelProcces(damage);
}

bool StickmanBoxerHandler::LoseLevels(int count) {
  // From `Level` 3, 2 damage leaves 1 and the boxer stands; 1 more brings 0 and is fatal.
  Level.SetValue(Level.Value() - static_cast<float>(count));
  ShowLevel();
  Beat();
  if (Level.Value() >= 1) return false;

  Find<Collider>()->SetEnabled(false);
  // Has to follow Beat: it cancels the return to idling that Beat scheduled, which would otherwise
  // set the fallen boxer idling again.
  Death();
  LevelText->GetObject().SetActive(false);
  return true;
}

void StickmanBoxerHandler::ShowLevel() { LevelText->SetText(fmt::format("{}lvl", Level.Value())); }

void StickmanBoxerHandler::ColorChange() {
  // The first call only tells the level that it starts with.
  if (!std::exchange(isAvaiableColorChange, true)) return;
  const Ref<Material> skin = Body->OwnMaterial();
  Animate(skin).Tint(skin->GetColor() - colorPer, 0.3f);
}

void StickmanBoxerHandler::IdleLifeCircle() {
  IdleCycle cycle;
  for (const auto& [key, clip] : ClipFull) {
    if (clip && key.find("Idle") != key.npos) {
      cycle.times.push_back(cycle.times.back() + clip->Length());
    }
  }
  // Clips of 2 and 3 seconds give `times` {0, 2, 5}. With no idle clip only the 0 is left, and
  // stopping here spares Advance a remainder by zero.
  if (cycle.times.size() == 1) return;

  timer = 0;
  idleDispose.Set(EveryFrame([this, cycle]() mutable { Advance(cycle); }));
}

// With `times` {0, 2, 5}, Idle0 starts at 0, Idle1 at 2 and Idle0 again at 5. That last start is
// also the new cycle's 0, so the timer restarts and the next entry is 1, not 0.
void StickmanBoxerHandler::Advance(IdleCycle& cycle) {
  timer += Time::Delta();
  if (timer < cycle.times[cycle.currentTimePer]) return;

  if (const Ref<Clip> clip = ClipOf(fmt::format("Idle{}", cycle.iterationCount)))
    PlayAnimation(clip);
  cycle.iterationCount = (cycle.iterationCount + 1) % (cycle.times.size() - 1);
  if (++cycle.currentTimePer == cycle.times.size()) {
    cycle.currentTimePer = 1;
    timer = 0;
  }
}

void StickmanBoxerHandler::Beat() {
  const Ref<Clip> flinch = ClipOf("Beat" + std::to_string(Random::Range(1, 3)));
  if (!flinch) return;
  idleDispose.Clear();
  PlayAnimation(flinch);
  // A further hit during the flinch replaces this wait, so idling resumes only after the latest
  // clip.
  hitDispose.Set(After(flinch->Length(), [this] { IdleLifeCircle(); }));
}

void StickmanBoxerHandler::Death() {
  EndPendingClips();
  PlayAnimation("Death");
}

void StickmanBoxerHandler::EndPendingClips() {
  hitDispose.Clear();
  idleDispose.Clear();
}

}  // namespace Kezmo::Ostrane
