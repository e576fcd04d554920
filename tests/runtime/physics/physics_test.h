/*
 * Gives the physics tests a shared fixture, factories for boxes and bodies, and a component that
 * forwards engine callbacks to lambdas. A test builds its scene with the factories, adds a probe
 * where it wants to listen and replaces the hooks it needs. The fixture registers the graphics
 * types beside the physics ones, so scenes written as JSON can name components of both.
 */
#pragma once

#include <functional>
#include <string>

#include "runtime/graphics/types.h"
#include "runtime/physics/body.h"
#include "runtime/physics/box_collider.h"
#include "runtime/physics/types.h"
#include "tests/support/application_test.h"

namespace Runtime {

/// Hands its hooks to a test.
struct HookProbe : Component {
  void OnPhysicsStep() override { onPhysicsStep(); }
  void OnTriggerContact(Collider& other) override { onContact(other); }
  void OnAfterFrame() override { onAfterFrame(); }

  // Starts as an empty lambda, since calling an unset std::function throws std::bad_function_call.
  std::function<void()> onPhysicsStep = [] {};
  std::function<void(Collider&)> onContact = [](Collider&) {};
  std::function<void()> onAfterFrame = [] {};
};

class PhysicsTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterPhysicsTypes(types);
  }

  /// A cube of side 1.
  static Ref<BoxCollider> AddBox(std::string name, Vector3 position, bool isTrigger = false) {
    const Ref<BoxCollider> box = Make<BoxCollider>(std::move(name));
    box->isTrigger = isTrigger;
    box->GetTransform().SetPosition(position);
    return box;
  }

  /// A weightless body, "Runner", whose only collider is a cube on its child "Hull".
  static Ref<Body> AddRunner(Vector3 velocity = {}) {
    const Ref<Body> body = Make<Body>("Runner");
    body->usesGravity = false;
    body->SetVelocity(velocity);
    World::CreateObject("Hull", body->GetTransform())->Add<BoxCollider>();
    return body;
  }

  // Reports the found position itself, so a failing EXPECT_TRUE also shows numbers. A NaN distance
  // fails the comparison and counts as not near.
  static bool IsNear(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
    const bool isNear = glm::distance(actual, expected) <= tolerance;
    if (!isNear) ADD_FAILURE() << "Found " << actual.x << ", " << actual.y << ", " << actual.z;
    return isNear;
  }
};

}  // namespace Runtime
