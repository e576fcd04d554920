/*
 * Sorts the direction assets of one resource folder into two lists by the start of their names.
 * The filter runs as a list is walked, over a vector that the view itself owns.
 */
#include "game/kez_movement_direction.h"

#include "runtime/world/assets.h"

namespace Kezmo::Data::Model {

using namespace Runtime;

namespace {

constexpr char kFolder[] = "Data/Movement/Direction";

bool IsForFlight(const Ref<KezMovementDirection>& direction) {
  return direction->Name().starts_with("Kez");
}

// Defined as the negation, so that each asset belongs to exactly one of the two lists.
bool IsForMuzzle(const Ref<KezMovementDirection>& direction) { return !IsForFlight(direction); }

}  // namespace

void KezMovementDirection::Describe(TypeBuilder<KezMovementDirection>& type) {
  type.Field("Value", &KezMovementDirection::value);
}

MovementDirections LoadFlightDirections() {
  return {Resources::LoadAll<KezMovementDirection>(kFolder), IsForFlight};
}

MovementDirections LoadMuzzleDirections() {
  return {Resources::LoadAll<KezMovementDirection>(kFolder), IsForMuzzle};
}

}  // namespace Kezmo::Data::Model
