/*
 * Checks who ends an activity and when, for a holder of many activities and a holder of one.
 */
#include "runtime/base/disposable.h"

#include <gtest/gtest.h>

namespace Runtime {
namespace {

Disposable NewActivity() { return Disposable(std::make_shared<Activity>()); }

// Clear ends what is held and leaves the composite open for more. After Dispose, whatever is added
// is ended at once.
TEST(DisposableTest, CompositeIsUsableAfterClearButNotAfterDispose) {
  const Disposable first = NewActivity(), second = NewActivity(), late = NewActivity();
  CompositeDisposable composite;
  composite.Add(first);
  composite.Clear();
  composite.Add(second);
  EXPECT_TRUE(first.IsDisposed());
  EXPECT_EQ(composite.Count(), 1);

  composite.Dispose();
  composite.Add(late);
  EXPECT_TRUE(second.IsDisposed() && late.IsDisposed());
}

TEST(DisposableTest, CompositeLetsGoOfWhatHasEnded) {
  CompositeDisposable composite;
  const auto ended = std::make_shared<Activity>();
  ended->End();
  for (int count = 0; count < 1000; ++count) composite.Add(Disposable(ended));
  // The use count shows how many entries are still held. A few may remain, but a thousand would
  // mean that ended ones pile up.
  EXPECT_LT(ended.use_count(), 5);
}

// After Dispose the serial holder ends a late arrival at once, too.
TEST(DisposableTest, SerialEndsTheOneBefore) {
  const Disposable first = NewActivity(), second = NewActivity(), late = NewActivity();
  SerialDisposable serial;
  serial.Set(first);
  serial.Set(second);
  EXPECT_TRUE(first.IsDisposed());
  EXPECT_FALSE(second.IsDisposed());

  serial.Dispose();
  serial.Set(late);
  EXPECT_TRUE(second.IsDisposed() && late.IsDisposed());
}

}  // namespace
}  // namespace Runtime
