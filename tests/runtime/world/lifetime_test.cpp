/*
 * Pins down when objects and components end and what their hooks may do meanwhile. Most tests set
 * up objects with Witness components, hang reactions on diary entries with When, step the frames
 * by hand and compare the diary with the expected order. A reaction runs inside the hook that
 * wrote its entry, so it acts in the middle of a frame. After the step, references to what was
 * destroyed must read as false.
 */
#include "runtime/world/owner.h"
#include "tests/runtime/world/world_test.h"

namespace Runtime {
namespace {

using namespace ::testing;
using LifetimeTest = WorldTest;

TEST_F(LifetimeTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  PlayFamily();
  const auto parent = World::FindObject("A");
  const auto child = On<Witness>("B");
  When("A.Frame", [&](Witness&) {
    // The repeated call and the child's own Destroy must add nothing: A and B each show up once in
    // the expected Disable and Destroy entries.
    parent->Destroy();
    parent->Destroy();
    child->Destroy();
  });
  When("B.Destroy", [&](Witness&) { EXPECT_EQ(child->GetTransform().Parent()->LogName(), "A"); });
  // A frame of zero seconds leaves no time for a physics step, so the diary holds no PhysicsStep
  // entries.
  Step(1, 0);
  EXPECT_EQ(TakeDiary(),
            "A.Frame B.Frame C.Frame A.AfterFrame B.AfterFrame C.AfterFrame A.Disable B.Disable "
            "A.Destroy B.Destroy");

  // New components are made before the check, so that the old references would be caught if they
  // came to point at something new.
  for (int reuse = 0; reuse < 3; ++reuse) Make<Sign>();
  EXPECT_FALSE(parent || child);
  EXPECT_THAT([&] { child->IsEnabled(); }, ThrowsMessage<NullReferenceError>(HasSubstr("Witness")));
}

TEST_F(LifetimeTest, ComponentGoesAloneButATransformCannot) {
  const auto witness = Make<Witness>("A");
  const Ref object = witness->GetObject();
  witness->Destroy();
  Step();
  // A component destroyed before its first frame gets no FirstFrame or Frame, though it was
  // enabled.
  EXPECT_EQ(TakeDiary(), "A.Create A.Enable A.Disable A.Destroy");
  EXPECT_THAT(object->Components(), SizeIs(1));
  EXPECT_THROW(object->GetTransform().Destroy(), InvalidOperationError);
}

TEST_F(LifetimeTest, ConstructorCannotUseItsObjectAsOwnerOrTarget) {
  struct EarlyOwner : Component {
    // Default member initializers run inside the constructor, so it is the conversion of this that
    // must throw here.
    Owner owner = this;
  };
  struct EarlyTarget : Component {
    Ref<Component> self = this;
  };
  const auto object = World::CreateObject("A");
  EXPECT_THAT([&] { object->Add<EarlyOwner>(); },
              ThrowsMessage<InvalidOperationError>(HasSubstr("EarlyOwner")));
  EXPECT_THROW(object->Add<EarlyTarget>(), InvalidOperationError);
  EXPECT_THAT(object->Components(), SizeIs(1));
}

TEST_F(LifetimeTest, DelayedDestructionCountsOnWhileInactive) {
  const auto object = World::CreateObject("A");
  object->DestroyAfter(1);
  object->SetActive(false);
  // 0.98 s is 49 frames of 0.02 s, so the object still exists. The fiftieth frame completes the
  // second although the object is inactive.
  RunFor(0.98f);
  EXPECT_TRUE(object);
  Step();
  EXPECT_FALSE(object);
}

TEST_F(LifetimeTest, DestroyHookMayDestroyAddAndMoveAnything) {
  PlayFamily();
  // Moving B to the root comes too late to save it: B.Destroy still follows. D, made under the
  // dying A, and C, destroyed from the hook, go within the same step.
  When("A.Disable", [](Witness&) { On<Transform>("B")->SetParent(nullptr); });
  When("A.Destroy", [](Witness& witness) {
    World::FindObject("C")->Destroy();
    World::CreateObject("D", witness.GetTransform())->Add<Witness>();
  });
  World::FindObject("A")->Destroy();
  Step();
  EXPECT_THAT(TakeDiary(), EndsWith("A.Destroy D.Create D.Enable B.Destroy D.Disable D.Destroy "
                                    "C.Disable C.Destroy"));
  EXPECT_EQ(ObjectTable::Count(), 0);
}

TEST_F(LifetimeTest, ChildTakenOffADoomedParentLivesOn) {
  Make<Witness>("Rescuer");
  const auto parent = World::CreateObject("Parent");
  const auto child = World::CreateObject("Child", parent->GetTransform())->Add<Witness>();
  parent->Destroy();
  // Destroy was called on the parent before this frame, but the child leaves during it, before the
  // destruction takes effect, and so survives.
  When("Rescuer.Frame", [&](Witness&) { child->GetTransform().SetParent(nullptr); });
  Step(2);
  EXPECT_FALSE(parent);
  EXPECT_THAT(Witness::diary, IsSupersetOf({"Child.FirstFrame", "Child.Frame"}));
}

TEST_F(LifetimeTest, LookupsPassOverInactiveObjectsUnlessAsked) {
  PlayFamily();
  World::FindObject("A")->SetActive(false);
  const auto a = On<Witness>("A"), b = On<Witness>("B"), c = On<Witness>("C");
  EXPECT_EQ(World::FindAny<Witness>(), c);
  EXPECT_THAT(World::FindEvery<Witness>(Inactive::Included), ElementsAre(a, b, c));
  // The search begins at B itself, which is inactive because its parent is. With inactive ones
  // included it finds B's own Witness.
  EXPECT_FALSE(b->GetObject().FindInParents<Witness>());
  EXPECT_EQ(b->GetObject().FindInParents<Witness>(Inactive::Included), b);
}

}  // namespace
}  // namespace Runtime
