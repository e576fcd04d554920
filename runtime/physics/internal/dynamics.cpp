#include "runtime/physics/internal/dynamics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "runtime/physics/internal/bullet_math.h"
#include "runtime/physics/internal/limits.h"

namespace Runtime {
namespace {

constexpr float kFriction = 0.75f;  ///< Bullet multiplies those of the two sides.
constexpr float kSpinDamping = 0.05f;

/// Bullet rebalances its tree by the addresses of the nodes, which would change the order of the
/// contacts, and with it the result, from one process to the next. New pairs are found as boxes
/// move, so all that is left to do here is to drop the pairs that have parted.
class RepeatableBroadphase : public btDbvtBroadphase, btOverlapCallback {
  void calculateOverlappingPairs(btDispatcher* dispatcher) override {
    getOverlappingPairCache()->processAllOverlappingPairs(this, dispatcher);
  }

  bool processOverlap(btBroadphasePair& pair) override {
    return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                      static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
  }
};

/// Bullet turns to the heap when a pool runs out, and its own sizes take megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

struct Dynamics::Parts {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  RepeatableBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : parts(std::make_unique<Parts>()) {
  parts->world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds) { parts->world.stepSimulation(seconds, /*maxSubSteps=*/0); }

Solid::Solid(Dynamics& dynamics)
    : dynamics(dynamics),
      compound(std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false)),
      body(std::make_unique<btRigidBody>(0, nullptr, compound.get())) {
  body->setFriction(kFriction);
  body->setDamping(0, kSpinDamping);
}

Solid::~Solid() { Withdraw(); }

void Solid::Prepare(const BodyMotion& motion) {
  // What Bullet remembers of a contact points into the shapes, and depends on the kind of body.
  const bool isSame = std::ranges::equal(parts, shapes, {}, &PlacedShape::shape) &&
                      (motion.mass > 0) == (before.mass > 0);
  btDiscreteDynamicsWorld& world = dynamics.parts->world;
  if (!isSame && body->isInWorld()) world.removeRigidBody(body.get());

  before = motion;
  ArrangeParts();
  SetMass();
  body->setLinearVelocity(ToBullet(motion.mass > 0 ? motion.velocity : Vector3()));
  body->setAngularVelocity(ToBullet(motion.mass > 0 ? motion.spin : Vector3()));
  body->setCenterOfMassTransform(ToBullet({centerOfMass + motion.move, motion.pose.rotation}));
  // Bullet hands on the velocity of a kinematic body, which it takes from its last two poses.
  if (motion.mass == 0) {
    body->setInterpolationWorldTransform(ToBullet({centerOfMass, motion.pose.rotation}));
  }

  if (!body->isInWorld()) world.addRigidBody(body.get());
  world.updateSingleAabb(body.get());
  body->setGravity(ToBullet(motion.gravity));
  // A sleeping body would stay in the air when its floor is switched off.
  const bool isAtRest = motion.mass == 0 && motion.move == Vector3();
  body->forceActivationState(isAtRest ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

void Solid::Withdraw() {
  if (body->isInWorld()) dynamics.parts->world.removeRigidBody(body.get());
  parts.clear();
}

BodyMotion Solid::After() const {
  BodyMotion after = before;
  after.pose.position += before.move;
  if (before.mass == 0) return after;

  after.velocity = FromBullet(body->getLinearVelocity()) * before.movableAxes;
  after.spin = FromBullet(body->getAngularVelocity()) * before.turnableAxes;
  // By differences, so that what did not move stays exactly where it was.
  after.pose.position += FromBullet(body->getCenterOfMassPosition()) - (centerOfMass + before.move);
  if (after.spin != Vector3()) {
    after.pose.rotation = FromBullet(body->getOrientation());
    const Vector3 arm = before.pose.position - centerOfMass;
    const Quaternion turn = after.pose.rotation * glm::conjugate(before.pose.rotation);
    after.pose.position += (turn * arm - arm) * before.movableAxes;
  }

  const bool isSound = IsInRange(after.pose.position) && IsInRange(after.pose.rotation) &&
                       IsInRange(after.velocity) && IsInRange(after.spin);
  return isSound ? after : BodyMotion{before.pose};
}

void Solid::ArrangeParts() {
  centerOfMass = parts.empty() ? before.pose.position : Vector3();
  for (const PlacedShape& part : parts) {
    centerOfMass += part.GetBounds().Center() / static_cast<float>(parts.size());
  }

  if (!body->isInWorld()) {
    while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(0);
    shapes.clear();
    for (const PlacedShape& part : parts) {
      compound->addChildShape(btTransform::getIdentity(), &part.shape->Native());
      shapes.push_back(part.shape);
    }
  }

  const btTransform frame = ToBullet({centerOfMass, before.pose.rotation});
  for (int index = 0; index < compound->getNumChildShapes(); ++index) {
    compound->updateChildTransform(index, frame.inverseTimes(ToBullet(parts[index].pose)), false);
  }
  compound->recalculateLocalAabb();
  parts.clear();
}

void Solid::SetMass() {
  // That of the box around the parts, whichever way the body is turned.
  btVector3 inertia = ToBullet(Vector3(before.mass));
  if (!shapes.empty()) compound->calculateLocalInertia(before.mass, inertia);
  body->setMassProps(before.mass, inertia);
  body->setCollisionFlags(before.mass > 0 ? btCollisionObject::CF_DYNAMIC_OBJECT
                                          : btCollisionObject::CF_STATIC_OBJECT |
                                                btCollisionObject::CF_KINEMATIC_OBJECT);
  body->setLinearFactor(ToBullet(before.movableAxes));
  body->setAngularFactor(ToBullet(before.turnableAxes));
}

}  // namespace Runtime
