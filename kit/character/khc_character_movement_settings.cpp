/*
 * Registers the steer mode and the speeds by name for reflection; Describe is a member of the
 * class, which is what lets it take pointers to the private fields.
 */
#include "kit/character/khc_character_movement_settings.h"

#include "runtime/reflect/type_builder.h"

namespace Kezmo::HyperCasual::Character::Movement {

using namespace Runtime;

void KhcCharacterMovementSettings::Describe(TypeBuilder<KhcCharacterMovementSettings>& type) {
  type.Field("steerMode", &KhcCharacterMovementSettings::steerMode);
  type.Field("speed", &KhcCharacterMovementSettings::speed);
  type.Field("animationSpeed", &KhcCharacterMovementSettings::animationSpeed);
  type.Field("rotationSpeed", &KhcCharacterMovementSettings::rotationSpeed);
}

}  // namespace Kezmo::HyperCasual::Character::Movement
