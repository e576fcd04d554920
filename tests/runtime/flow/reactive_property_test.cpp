/*
 * Checks when a reactive property calls its subscribers.
 */
#include "runtime/flow/reactive_property.h"

#include "tests/runtime/flow/flow_test.h"

namespace Runtime {
namespace {

using ReactivePropertyTest = FlowTest;

TEST_F(ReactivePropertyTest, TellsTheCurrentValueAndThenOnlyChanges) {
  ReactiveProperty<int> coins(5);
  coins.Subscribe(owner, [&](int value) { diary += fmt::format("a{} ", value); });
  coins.Changes().Subscribe(owner, [&] { diary += fmt::format("b{} ", coins.Value()); });
  // 5 is the value already held and tells nobody; the first 6 tells both subscribers, the second
  // neither.
  for (int value : {5, 6, 6}) coins.SetValue(value);
  owner->Destroy();
  // Lets the owner's destruction take effect, so that 7 finds no subscriber.
  Step();
  coins.SetValue(7);
  EXPECT_EQ(diary, "a5 a6 b6 ");
}

}  // namespace
}  // namespace Runtime
