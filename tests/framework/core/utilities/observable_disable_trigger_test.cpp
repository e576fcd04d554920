/*
 * Listens to a component that reports when it is disabled and ends its stream when it is
 * destroyed. What the listener hears is gathered in one string, so the order and number of the
 * signals are checked together.
 */
#include "framework/core/utilities/observable_disable_trigger.h"

#include "tests/support/application_test.h"

namespace Kezmo::Reactive::Triggers {
namespace {

using namespace Runtime;
using namespace ::testing;
using ObservableDisableTriggerTest = Testing::ApplicationTest;

TEST_F(ObservableDisableTriggerTest, TellsEachDisablingAndCompletesWhenDestroyed) {
  const auto trigger = Make<ObservableDisableTrigger>();
  std::string heard;
  // The run owns the subscription, not the object, so it is still there to hear the end when the
  // object goes.
  trigger->OnDisableAsObservable().Subscribe(
      Owner::TheRun(), [&] { heard += "off "; }, [&] { heard += "done"; });
  trigger->SetEnabled(false);
  trigger->SetEnabled(true);
  trigger->GetObject().SetActive(false);
  // The object is already inactive, so destroying it adds no third "off", only the end.
  trigger->GetObject().Destroy();
  Step();
  EXPECT_EQ(heard, "off off done");
}

TEST_F(ObservableDisableTriggerTest, CompletesEvenWhenItsObjectWasNeverActive) {
  const auto object = World::CreateObject("Hidden");
  // Switched off before the component is added, so the component never becomes active and has no
  // disabling to report, yet its stream must still end.
  object->SetActive(false);
  std::string heard;
  object->Add<ObservableDisableTrigger>()->OnDisableAsObservable().Subscribe(
      Owner::TheRun(), [&] { heard += "off "; }, [&] { heard += "done"; });
  object->Destroy();
  Step();
  EXPECT_EQ(heard, "done");
}

TEST_F(ObservableDisableTriggerTest, SecondOneOnAnObjectIsRefused) {
  const auto first = Make<ObservableDisableTrigger>();
  const auto second = first->GetObject().Add<ObservableDisableTrigger>();
  Step();
  // The first one stays; the second reference is empty after the frame.
  EXPECT_TRUE(first && !second);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("at most one")));
}

}  // namespace
}  // namespace Kezmo::Reactive::Triggers
