/*
 * Turns the coin a little each frame, by an angle it keeps itself.
 */
#include "game/coins/coin_effect.h"

#include "runtime/world/time.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CoinEffect::Describe(TypeBuilder<CoinEffect>& type) {
  type.Field("Speed", &CoinEffect::Speed);
  type.Field("DirectionValue", &CoinEffect::DirectionValue);
}

void CoinEffect::OnFrame() {
  // At 90 degrees per second, a frame of 0.5 seconds adds 45. Wrapping stops the angle from
  // growing until a float loses precision.
  spin = WrapAngle(spin + Speed * Time::Delta());
  GetTransform().SetEulerAngles({-90, 0, spin});
}

}  // namespace Kezmo::Ostrane
