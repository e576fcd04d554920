/*
 * Exercises how a stream delivers values while its subscribers come, go, throw or destroy it.
 * Listen adds a handler that appends its name and the value to a string, so the expected text
 * gives both who was reached and in which order.
 */
#include "runtime/world/stream.h"

#include "tests/runtime/world/world_test.h"

namespace Runtime {
namespace {

using namespace ::testing;

class StreamTest : public WorldTest {
 protected:
  /// Subscribes a handler that writes down its name and the value, then calls `also`.
  Disposable Listen(
      char name, std::function<void(int)> also = [](int) {}) {
    return stream.Subscribe(Owner::TheRun(), [this, name, also](int value) {
      heard += fmt::format("{}{} ", name, value);
      also(value);
    });
  }

  Stream<int> stream;
  std::string heard;
};

TEST_F(StreamTest, SubscriptionEndsWithItsOwnerButNotWithItsActivity) {
  const auto owner = World::CreateObject("Owner");
  stream.Subscribe(owner, [&](int value) { heard += std::to_string(value); });
  // Inactivity does not silence the handler, so 1 is heard. The destruction takes effect in Step,
  // so 2 is not.
  owner->SetActive(false);
  stream.Emit(1);
  owner->Destroy();
  Step();
  stream.Emit(2);
  EXPECT_EQ(heard, "1");
}

TEST_F(StreamTest, HandlerMaySubscribeUnsubscribeAndEmitAgain) {
  Disposable a, b;
  // On 1 the handler removes itself and b, adds d and emits 2, which reaches c and d at once. The
  // outer emission then goes on to c but skips d, which joined during it. The handler still uses
  // its captures after disposing of itself.
  a = Listen('a', [&](int) {
    a.Dispose();
    b.Dispose();
    Listen('d');
    stream.Emit(2);
  });
  b = Listen('b');
  Listen('c');
  stream.Emit(1);
  stream.Emit(3);
  EXPECT_EQ(heard, "a1 c2 d2 c1 c3 d3 ");
}

TEST_F(StreamTest, HandlerMayDestroyTheStream) {
  // The stream is replaced in the middle of an emission, which must still reach b.
  Listen('a', [&](int) { stream = {}; });
  Listen('b');
  stream.Emit(1);
  EXPECT_EQ(heard, "a1 b1 ");
}

TEST_F(StreamTest, ExceptionReachesTheCallerUnlessGuarded) {
  stream.Subscribe(World::CreateObject("Owner"), [] { throw Error("ouch"); });
  Listen('a');
  EXPECT_THROW(stream.Emit(1), Error);
  stream.EmitGuarded(2);
  EXPECT_EQ(heard, "a2 ");
  EXPECT_THAT(TakeErrors(), ElementsAre("Owner: ouch"));
}

TEST_F(StreamTest, CompletionReachesEarlyAndLateSubscribersOnce) {
  // The first round subscribes before the completion, the second after it. Each subscriber gets
  // "done" once, and the value emitted after completion reaches neither.
  for (int round = 0; round < 2; ++round) {
    stream.Subscribe(
        Owner::TheRun(), [&] { heard += "value "; }, [&] { heard += "done "; });
    stream.Complete();
    stream.Emit(1);
  }
  EXPECT_EQ(heard, "done done ");
}

}  // namespace
}  // namespace Runtime
