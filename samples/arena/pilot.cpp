/*
 * Turns the joystick's push into movement by one of two controllers, depending on the active
 * camera, and then corrects the position against the navigation surface.
 */
#include "samples/arena/pilot.h"

#include "runtime/navigation/navigation.h"

namespace Samples {

using namespace Runtime;

void Pilot::Describe(TypeBuilder<Pilot>& type) {
  type.Field("character", &Pilot::character);
  type.Field("steering", &Pilot::steering);
  type.Field("chaseCamera", &Pilot::chaseCamera);
}

void Pilot::OnFrame() {
  const auto input = character->InputController();
  const float push = glm::length(Vector2(input->HorizontalAxisValue(), input->VerticalAxisValue()));
  // Without a push the correction below is skipped as well.
  if (push == 0) return character->AnimationController()->StopMovement();

  if (chaseCamera->IsActive()) {
    character->MovementController()->Move();
  } else {
    steering->Steer();
    character->AnimationController()->Move(
        push * character->MovementController()->Settings()->AnimationSpeed());
  }
  // Comes after the movement, whose result it corrects. With no point in reach, the position
  // stays.
  const auto footing = Navigation::NearestPoint(GetTransform().Position(), Navigation::kPathReach);
  if (footing) GetTransform().SetPosition(footing->position);
}

}  // namespace Samples
