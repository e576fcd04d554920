/*
 * Checks delivery on the message bus: the order of subscribers, how long they last, type matching
 * and errors. Most tests publish a question to which handlers append letters, so the resulting
 * text shows who answered and in what order.
 */
#include "framework/core/bus/kez_game_events.h"
#include "framework/core/bus/kez_message_bus.h"
#include "runtime/base/errors.h"
#include "tests/support/allocation_count.h"
#include "tests/support/application_test.h"

namespace Kezmo::Reactive {
namespace {

using namespace Runtime;
using MessageBusTest = Testing::ApplicationTest;

struct Question : Events::KezBaseEngineEvent {
  std::string answers;
};

std::string Ask() {
  Question question;
  // The question is a named variable because handlers write their answers into the very object
  // published.
  KezMessageBus::Publish(question);
  return question.answers;
}

void Answer(Owner owner, char answer) {
  KezMessageBus::OnEvent<Question>().Subscribe(owner,
                                               [answer](Question& q) { q.answers += answer; });
}

TEST_F(MessageBusTest, SubscribersAnswerInOrderUntilTheirOwnerOrTheRunEnds) {
  EXPECT_EQ(Ask(), "");
  const auto first = World::CreateObject("First");
  Answer(first, 'a');
  Answer(Owner::TheRun(), 'b');
  EXPECT_EQ(Ask(), "ab");

  // Destroying the owner and stepping ends its subscription, while the later ones keep their
  // order.
  first->Destroy();
  Step();
  Answer(Owner::TheRun(), 'c');
  EXPECT_EQ(Ask(), "bc");

  // A new launch ends even the subscriptions owned by the run.
  Launch();
  EXPECT_EQ(Ask(), "");
}

TEST_F(MessageBusTest, OnlyTheExactTypeIsHeard) {
  using namespace Events::Scenario;
  int heard = 0;
  KezMessageBus::OnEvent<KezScenarioEvent>().Subscribe(Owner::TheRun(), [&] { ++heard; });
  KezMessageBus::Publish(KezScenarioFailedEvent());
  EXPECT_EQ(heard, 0);
  // The type named at the call decides who hears the event, not the type of the object passed.
  KezMessageBus::Publish<KezScenarioEvent>(KezScenarioFailedEvent());
  EXPECT_EQ(heard, 1);
}

TEST_F(MessageBusTest, ANewcomerMissesTheEventThatIsBeingDelivered) {
  KezMessageBus::OnEvent<Question>().Subscribe(Owner::TheRun(),
                                               [] { Answer(Owner::TheRun(), 'n'); });
  EXPECT_EQ(Ask(), "");
  // The first newcomer answers now, while the one added during this delivery has to wait in turn.
  EXPECT_EQ(Ask(), "n");
}

TEST_F(MessageBusTest, PublishingAllocatesNothing) {
  int heard = 0;
  for (int count = 0; count < 100; ++count) {
    KezMessageBus::OnEvent<Question>().Subscribe(Owner::TheRun(), [&] { ++heard; });
  }
  // Counting starts after the subscriptions, so only publishing is measured.
  const long before = Testing::allocationCount;
  KezMessageBus::Publish(Question());
  EXPECT_EQ(Testing::allocationCount, before);
  EXPECT_EQ(heard, 100);
}

TEST_F(MessageBusTest, AHandlersExceptionReachesThePublisher) {
  KezMessageBus::OnEvent<Question>().Subscribe(Owner::TheRun(), [] { throw FormatError("No"); });
  EXPECT_THROW(Ask(), FormatError);
}

}  // namespace
}  // namespace Kezmo::Reactive
