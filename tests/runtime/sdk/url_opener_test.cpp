/*
 * Checks that OpenUrl throws for text without a scheme and hands other text unchanged to the
 * provided opener.
 */
#include "runtime/sdk/url_opener.h"

#include "runtime/base/errors.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

struct RecordingOpener : UrlOpener {
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

using UrlOpenerTest = Testing::ApplicationTest;

TEST_F(UrlOpenerTest, OnlyATextWithASchemeReachesTheOpener) {
  // Without a provided opener the call must simply return, and the opener added afterwards never
  // hears of it.
  OpenUrl("market://details?id=unheard");
  const auto opener = std::make_shared<RecordingOpener>();
  Runtime::Run::Provide<UrlOpener>(opener);

  for (const char* text : {"", "--help", "/etc/passwd", "notes", ":x"}) {
    EXPECT_THROW(OpenUrl(text), ArgumentError) << text;
  }
  OpenUrl("market://details?id=a; b");
  EXPECT_THAT(opener->opened, ::testing::ElementsAre("market://details?id=a; b"));
}

}  // namespace
}  // namespace Runtime
