/*
 * Plays effects by activating their object; PlayAt moves it first, so that it doesn't start at its
 * old place.
 */
#include "framework/engine/effects/kez_effects_player.h"

namespace Kezmo::Effects {

using namespace Runtime;

void KezEffectsPlayer::Describe(TypeBuilder<KezEffectsPlayer>& type) {
  type.Field("effects", &KezEffectsPlayer::effects);
}

void KezEffectsPlayer::Play() { effects->SetActive(true); }

void KezEffectsPlayer::PlayAt(Vector3 position) {
  effects->GetTransform().SetPosition(position);
  Play();
}

}  // namespace Kezmo::Effects
