/*
 * Finds which colliders met a trigger during the last step and reports each new pair to the
 * objects on both sides. Update collects pairs from the colliders that have a body and a shape,
 * and compares them with `inside`, the sorted pairs of the update before. Handlers run only after
 * `inside` has been brought up to date.
 */
#include "runtime/physics/trigger_contacts.h"

#include <algorithm>

#include "runtime/physics/body.h"
#include "runtime/physics/collider_index.h"
#include "runtime/world/scene_object.h"

namespace Runtime {
namespace {

constexpr float kMostSamples = 256;

/// Whether `mover` touched `other` somewhere along `travel`, the way that it has just come. The
/// samples overlap, so nothing is thin enough to slip between two.
bool TouchedOnTheWay(const ColliderEntry& mover, Vector3 travel, const ColliderEntry& other) {
  const Vector3 size = mover.bounds.Size();
  const float stride = std::min({size.x, size.y, size.z}) / 2;
  const float samples = std::min(glm::ceil(glm::length(travel) / stride), kMostSamples);
  // The present place is left to Collect. A cube 1 wide that came 2 has a stride of 0.5 and so 4
  // samples, which are tested 0.5, 1 and 1.5 back.
  for (int sample = 1; sample < samples; ++sample) {
    if (other.placed.Touches(mover.placed, -travel * (sample / samples))) return true;
  }
  return false;
}

void Tell(Collider& collider, const Ref<Body>& body, Collider& other) {
  SceneObject& object = collider.GetObject();
  object.ReportTriggerContact(other);
  // When the body sits on the collider's own object, that object hears of the contact once.
  if (body && &body->GetObject() != &object) body->GetObject().ReportTriggerContact(other);
}

void Report(Collider& trigger, Collider& visitor) {
  // Both are looked up first, since a handler may give either collider another parent.
  const Ref<Body> triggerBody = trigger.GetBody();
  const Ref<Body> visitorBody = visitor.GetBody();
  Tell(trigger, triggerBody, visitor);
  Tell(visitor, visitorBody, trigger);
}

}  // namespace

void TriggerContacts::Update(ColliderIndex& colliders) {
  colliders.Refresh();
  found.clear();
  for (const auto& entry : colliders.All()) {
    if (entry->body && entry->placed.shape) Collect(colliders, *entry);
  }
  // Two bodies find each other twice.
  std::ranges::stable_sort(found, {}, &Contact::key);
  found.erase(std::ranges::unique(found, {}, &Contact::key).begin(), found.end());

  entered.clear();
  // Compared before the swap, while `inside` still holds the pairs of the last update.
  for (const Contact& contact : found) {
    if (!IsInside(contact)) entered.push_back(contact);
  }
  inside.swap(found);
  for (const Contact& contact : entered) {
    // An earlier handler may have removed either collider. Forget then took the pair out of
    // `inside`, and it is not reported.
    if (IsInside(contact)) Report(*contact.trigger, *contact.visitor);
  }
  // A pair that only passed through goes after its report, so that the next touch counts as a new
  // entry.
  std::erase_if(inside, [](const Contact& contact) { return contact.hasLeft; });
}

void TriggerContacts::Forget(const Collider& collider) {
  std::erase_if(inside, [id = SerialOf(collider)](const Contact& contact) {
    return contact.key.first == id || contact.key.second == id;
  });
}

void TriggerContacts::Collect(ColliderIndex& colliders, const ColliderEntry& mover) {
  const Vector3 travel = mover.body->Travel();
  Bounds swept = mover.bounds;
  swept.Include(mover.bounds.min - travel);
  swept.Include(mover.bounds.max - travel);

  for (const ColliderEntry* other : colliders.Within(swept)) {
    const Collider* trigger = other->collider;
    const Collider* visitor = mover.collider;
    // If both are triggers, `other` stays the trigger. If neither is, the test below skips the
    // pair.
    if (!trigger->isTrigger) std::swap(trigger, visitor);
    if (!trigger->isTrigger || other->body == mover.body) continue;

    const bool isTouching = other->placed.Touches(mover.placed, {});
    // `other` is held still, so only the difference counts: a mover that came 3 beside a body that
    // came 1 the same way is traced back by 2.
    const Vector3 approach = other->body ? travel - other->body->Travel() : travel;
    if (isTouching || TouchedOnTheWay(mover, approach, *other)) {
      found.push_back(
          {std::minmax({SerialOf(*trigger), SerialOf(*visitor)}), !isTouching, trigger, visitor});
    }
  }
}

bool TriggerContacts::IsInside(const Contact& contact) const {
  return std::ranges::binary_search(inside, contact.key, {}, &Contact::key);
}

}  // namespace Runtime
