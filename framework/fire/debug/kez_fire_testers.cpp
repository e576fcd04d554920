#include "framework/fire/debug/kez_fire_testers.h"

#include "runtime/graphics/cameras/camera.h"
#include "runtime/input/input.h"
#include "runtime/physics/physics.h"
#include "runtime/world/world.h"

namespace Kezmo::Systems::FireSystem::Test {

using namespace Runtime;

namespace {

constexpr float kReach = 100;
constexpr float kCooling = 50;

/// What that button clicked in this frame, if anything.
std::optional<Hit> Clicked(MouseButton button) {
  if (!Input::WasButtonPressed(button)) return std::nullopt;
  const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
  return Physics::CastRay(ray.origin, ray.direction, kReach);
}

}  // namespace

void KezFireCreatorTester::Describe(TypeBuilder<KezFireCreatorTester>& type) {
  type.Field("isEnabled", &KezFireCreatorTester::isEnabled);
  type.Field("target", &KezFireCreatorTester::target);
}

void KezFireCreatorTester::OnFrame() {
  if (!isEnabled || !Input::IsKeyHeld(Key::LeftControl)) return;
  if (const auto hit = Clicked(MouseButton::Left)) {
    Target()->StartFireAtWorldPosition(hit->point, /*range=*/1);
  }
  if (const auto hit = Clicked(MouseButton::Right)) {
    Target()->CoolWorldPosition(hit->point, kCooling);
  }
}

Ref<KezFireCreator> KezFireCreatorTester::Target() const {
  return target ? target : Find<KezFireCreator>();
}

void KezFireDamageTester::OnFrame() {
  const float damage = FireCreator()->GetDamage(GetTransform().Position());
  if (damage > 0) Log::Info("Damage: {:.7G}", damage);
}

Ref<KezFireCreator> KezFireDamageTester::FireCreator() {
  if (!fireCreator) fireCreator = World::FindAny<KezFireCreator>();
  return fireCreator;
}

}  // namespace Kezmo::Systems::FireSystem::Test
