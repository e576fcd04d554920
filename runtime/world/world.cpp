/*
 * Brings objects into the hierarchy and takes them out again. CreateObject and SpawnCopy build a
 * draft, and Admit then links it, lists it if it is a root, and runs its first hooks. Condemn and
 * CondemnAfter only queue; DestroyCondemned works through both queues in the frame's destruction
 * phase. DestroyNow has two stages: BidFarewell runs the last hooks while all the objects still
 * exist, and Release then takes them apart.
 */
#include "runtime/world/world.h"

#include <algorithm>

#include "runtime/base/errors.h"
#include "runtime/world/frame_loop.h"
#include "runtime/world/owner.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

// Depth first: for A with the children B and D, where B holds C, the order is A, B, C, D.
void AppendSubtree(SceneObject& object, std::vector<SceneObject*>& objects) {
  objects.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) {
    AppendSubtree(child->GetObject(), objects);
  }
}

/// The objects and all their descendants, in hierarchy order.
std::vector<SceneObject*> Subtrees(std::span<SceneObject* const> tops) {
  std::vector<SceneObject*> objects;
  for (SceneObject* top : tops) AppendSubtree(*top, objects);
  return objects;
}

// The list is complete before the caller runs a hook, so a hook that adds components doesn't upset
// the caller's loop. Newcomers are not in it.
std::vector<Component*> ComponentsWithin(std::span<SceneObject* const> tops) {
  std::vector<Component*> components;
  for (const SceneObject* object : Subtrees(tops)) {
    components.insert(components.end(), object->Components().begin(), object->Components().end());
  }
  return components;
}

void RefuseTemplate(const Transform* parent) {
  if (parent && parent->GetObject().IsTemplate()) {
    throw InvalidOperationError("A template can't be changed: " + parent->LogName());
  }
}

}  // namespace

World::World() { FrameLoop::AddStep(FramePhase::Destruction, DestroyCondemned); }

Ref<SceneObject> World::CreateObject(std::string name, Ref<Transform> parent) {
  // Checked before there is a draft, so a refusal leaves nothing to undo.
  RefuseTemplate(parent.Get());
  SceneObject* object = &CreateDraft(std::move(name), nullptr);
  Admit({&object, 1}, parent.Get());
  return object;
}

Ref<SceneObject> World::FindObject(std::string_view name) {
  const std::vector<SceneObject*> objects = Subtrees(Roots());
  const auto found = std::ranges::find(objects, name, &SceneObject::Name);
  return found == objects.end() ? nullptr : *found;
}

std::span<SceneObject* const> World::Roots() { return Run::Get<World>().roots; }

void World::Broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : ComponentsWithin(Roots())) {
    if (component->wasCreated) Owner(component).Guard([&] { hook(*component); });
  }
}

SceneObject& World::CreateDraft(std::string name, Transform* parent) {
  auto& object = static_cast<SceneObject&>(ObjectTable::Make(TypeOf<SceneObject>()));
  object.name = std::move(name);
  object.Add<Transform>()->Link(parent);
  return object;
}

SceneObject& World::DraftCopy(const SceneObject& original, Transform* parent, Copying& copying,
                              std::vector<std::pair<Component*, Component*>>& pairs) {
  SceneObject& copy = CreateDraft(original.name, parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.isSwitchedOn = original.isSwitchedOn;
  copying.Pair(original, copy);

  for (Component* component : original.components) {
    // CreateDraft has already given the copy its transform, so that one is paired and not added a
    // second time.
    Component& twin =
        component == original.transform ? *copy.transform : copy.Add(component->GetType());
    twin.isEnabled = component->isEnabled;
    copying.Pair(*component, twin);
    pairs.emplace_back(component, &twin);
  }
  for (Transform* child : original.transform->children) {
    DraftCopy(child->GetObject(), copy.transform, copying, pairs);
  }
  return copy;
}

ObjectHandle World::SpawnCopy(const Object& original, const Placement& placement) {
  Transform* parent = placement.parent.Get();
  RefuseTemplate(parent);
  const auto* component = dynamic_cast<const Component*>(&original);
  // The cast to a reference throws std::bad_cast for anything that is neither a component nor a
  // scene object.
  const auto& source =
      component ? component->GetObject() : dynamic_cast<const SceneObject&>(original);

  // All twins exist before any field is copied, so references within the copy find their targets.
  Copying copying;
  std::vector<std::pair<Component*, Component*>> pairs;
  SceneObject* copy = &DraftCopy(source, nullptr, copying, pairs);
  try {
    for (const auto& [from, to] : pairs) {
      copying.CopyMembers(from->GetType(), WholeObject(*from), WholeObject(*to));
    }
  } catch (...) {
    // The draft has no parent yet and has had no hooks, so releasing it undoes everything without
    // a farewell.
    Release(*copy);
    throw;
  }

  // Linked before it is placed, since the setters convert from world space through the parent.
  // Under an unturned, unscaled parent at x = 10, a position of x = 12 is stored as 2. Admit links
  // it once more, which leaves the local pose alone.
  copy->transform->Link(parent);
  if (placement.position) copy->transform->SetPosition(*placement.position);
  if (placement.rotation) copy->transform->SetRotation(*placement.rotation);
  Admit({&copy, 1}, parent);
  return copying.Redirect(original.GetHandle());
}

void World::Admit(std::span<SceneObject* const> drafts, Transform* parent) {
  for (SceneObject* object : Subtrees(drafts)) object->isInWorld = true;

  // Every newcomer can be found, and knows whether it is active, before the first hook runs.
  std::vector<SceneObject*> activated;
  for (SceneObject* draft : drafts) {
    draft->transform->Link(parent);
    if (!parent) Run::Get<World>().roots.push_back(draft);
    draft->CollectActivityChanges(activated);
  }
  for (SceneObject* object : activated) object->ApplyActivity();
}

void World::Reparent(SceneObject& object, Transform* parent) {
  // Its components are having their last hooks, so it can't be saved by moving it away.
  if (object.transform->isBeingDestroyed) return;

  auto& roots = Run::Get<World>().roots;
  // Looked up before Link cuts the way to the old root.
  const Transform* formerRoot = object.transform;
  while (formerRoot->parent) formerRoot = formerRoot->parent;
  // Clear asks only roots whether they are kept. A child that leaves a kept tree to become a root
  // therefore takes the flag along, and an object that gets a parent loses its own.
  object.isKept = !parent && formerRoot->GetObject().isKept;

  if (!object.transform->parent) std::erase(roots, &object);
  object.transform->Link(parent);
  if (!parent) roots.push_back(&object);
}

void World::Condemn(Object& object) { Run::Get<World>().condemned.emplace_back(object); }

void World::CondemnAfter(SceneObject& object, float seconds) {
  if (object.IsTemplate()) {
    throw InvalidOperationError("A template can't be destroyed: " + object.name);
  }
  // Due in game time: at a time scale of 0.5, 2 seconds last 4 real ones.
  Run::Get<World>().delayed.push_back({object, Time::Now() + seconds});
}

void World::DestroyCondemned() {
  auto& world = Run::Get<World>();
  // An entry also goes before its time when its object no longer exists.
  std::erase_if(world.delayed, [now = Time::Now()](const DelayedDestruction& entry) {
    const bool isDue = Time::HasReached(now, entry.time);
    if (entry.object && isDue) entry.object->Destroy();
    return isDue || !entry.object;
  });

  // By index, since a destroy hook may condemn more.
  for (std::size_t index = 0; index < world.condemned.size(); ++index) {
    // A copy, not a reference into the vector, which may reallocate when a hook condemns more.
    const Ref<Object> next = world.condemned[index];
    if (SceneObject* object = next.As<SceneObject>().Get()) {
      DestroyNow({&object, 1});
    } else if (Component* component = next.As<Component>().Get()) {
      DestroyNow(*component);
    }
  }
  world.condemned.clear();
}

void World::Clear(bool spareKept) {
  // Again and again, since a destroy hook may spawn something.
  for (;;) {
    // Copied, because Release takes each root out of the original list.
    std::vector<SceneObject*> doomed = Run::Get<World>().roots;
    if (spareKept) std::erase_if(doomed, [](const SceneObject* root) { return root->isKept; });
    if (doomed.empty()) return;
    DestroyNow(doomed);
  }
}

void World::DestroyNow(std::span<SceneObject* const> objects) {
  // Releasing one object takes its descendants along, so a later entry may be gone when its turn
  // comes. The Ref tells.
  std::vector<Ref<SceneObject>> doomed(objects.begin(), objects.end());
  // Again and again, since a destroy hook may add a child or a component.
  for (;;) {
    std::vector<Component*> components = ComponentsWithin(objects);
    // Leaves out those that have had their farewell, so none gets it twice and the loop ends once
    // no newcomers turn up.
    std::erase_if(components, [](const Component* each) { return each->isBeingDestroyed; });
    if (components.empty()) break;
    BidFarewell(components);
  }
  for (const Ref<SceneObject>& object : doomed) {
    if (object) Release(*object);
  }
}

void World::DestroyNow(Component& component) {
  Component* const alone[] = {&component};
  BidFarewell(alone);
  std::erase(component.sceneObject->components, &component);
  ObjectTable::Release(component);
}

// Works in three passes over the whole group. All are marked before any is updated, so from then
// on Reparent refuses to move their objects and DestroyNow passes over them. A component that
// never had its OnCreate gets no OnDestroy either.
void World::BidFarewell(std::span<Component* const> components) {
  for (Component* component : components) component->isBeingDestroyed = true;
  for (Component* component : components) component->UpdateState();
  for (Component* component : components) {
    if (component->wasCreated) component->Call(&Component::OnDestroy);
  }
}

void World::Release(SceneObject& object) {
  // Each child takes itself out of this list in its own Release, which is what ends the loop.
  Transform& transform = *object.transform;
  while (!transform.children.empty()) Release(transform.children.back()->GetObject());
  object.ownedWhileActive.Dispose();

  if (object.isInWorld && !transform.parent) std::erase(Run::Get<World>().roots, &object);
  if (transform.parent) std::erase(transform.parent->children, &transform);
  while (!object.components.empty()) {
    Component* last = object.components.back();
    // Off the list before it is released, so the list doesn't lead to a component that is gone.
    object.components.pop_back();
    ObjectTable::Release(*last);
  }
  ObjectTable::Release(object);
}

}  // namespace Runtime
