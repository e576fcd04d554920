/*
 * Tests the check that compares the installed version, 1.0.3 here, with the one a store reports.
 * The scene component looks for a version in the text of a store page, and the iOS client reads it
 * from a JSON lookup. A check ends in an event for an update or for the latest version, or in just
 * a log line when the store is behind. Failures of any tested kind count as the installed version,
 * so that no one is sent to the store by mistake.
 */
#include "framework/core/bus/kez_message_bus.h"
#include "framework/services/store/kez_ios_store_app_version_api.h"
#include "framework/services/store/kez_store_app_version_api.h"
#include "framework/services/store/kez_store_app_version_api_base.h"
#include "framework/services/store/kez_store_app_version_events.h"
#include "framework/services/types.h"
#include "runtime/world/scenes.h"
#include "tests/web_support/web_test.h"

namespace Kezmo::Web::Api::Store {
namespace {

using namespace Runtime;
using API::Store::Events::KezStoreAppVersionEvents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPage = "/store/apps/details";
// The page reader looks for a quoted version inside double square brackets, anywhere in the text.
constexpr const char* kNewerPage = R"(<p>[["1.0.4"]]</p>)";
// What Record writes when a check falls back to the installed version: the kind, the identifier
// and the version.
constexpr const char* kLatest = "latest test.bundle 1.0.3";

class VersionCheckTest : public Testing::WebTest {
 protected:
  VersionCheckTest() { settings.version = "1.0.3"; }

  void RegisterTypes(TypeRegistry& types) override { RegisterServicesTypes(types); }

  // Runs again for each Play, so a test that starts several checks finds only the outcome of the
  // last one in the list.
  void ProvideOutsideWorld() override {
    WebTest::ProvideOutsideWorld();
    outcomes.clear();
    Record<KezStoreAppVersionEvents::OnLatest>("latest");
    Record<KezStoreAppVersionEvents::OnUpdate>("update");
  }

  template <class Event>
  void Record(std::string kind) {
    // The run owns the subscription, so it doesn't live on into the next Play and record an event
    // twice.
    Reactive::KezMessageBus::OnEvent<Event>().Subscribe(
        Owner::TheRun(), [this, kind](Event& event) {
          outcomes.push_back(kind + " " + event.ApplicationIdentifier() + " " +
                             event.Version().ToText());
        });
  }

  void StartCheck(const std::string& fields = "{}") {
    Play(R"([{"components": {"KezStoreAppVersionApi": )" + fields + "}}]");
  }

  /// The event or the log line that the check ends with.
  std::string Outcome() {
    // Watches the log as well as the events, because a store version older than the installed one
    // is only logged. The text before "Current version" is cut off so that the line can be
    // compared whole.
    StepUntil([this] {
      for (const std::string& line : TakeLog(Log::Level::Info)) {
        if (const auto start = line.find("Current version"); start != std::string::npos) {
          outcomes.push_back(line.substr(start));
        }
      }
      return !outcomes.empty();
    });
    // A check must end once, so an event together with a log line fails here.
    EXPECT_EQ(outcomes.size(), 1u);
    return outcomes.front();
  }

  std::vector<std::string> outcomes;
};

TEST_F(VersionCheckTest, OnlyAReadableNewerVersionOnThePageIsAnUpdate) {
  const std::string digits(200'000, '7');
  for (const auto& [answer, outcome] : std::vector<std::pair<Testing::Answer, std::string>>{
           {{kNewerPage}, "update test.bundle 1.0.4"},
           {{std::string(2'000'000, ' ') + kNewerPage}, "update test.bundle 1.0.4"},
           {{R"([["1.0.3"]])"}, kLatest},
           {{R"([["1.0.2"]])"}, "Current version '1.0.3' is greater than latest version '1.0.2'."},
           {{"\xFF\n[[\"2.0.1.7\"]] [[\"3.0.0\"]]"}, "update test.bundle 2.0.1.7"},
           {{R"([["9.9"]])"}, kLatest},
           {{kNewerPage, 500}, kLatest},
           {{""}, kLatest},
           {{"junk"}, kLatest},
           {{"[[\"" + digits}, kLatest},
           {{"[[\"1.0." + digits + "\"]]"}, kLatest},
       }) {
    server.Serve(kPage, answer);
    StartCheck();
    // Prints just the start of the body, since some run to hundreds of thousands of characters.
    EXPECT_EQ(Outcome(), outcome) << answer.body.substr(0, 30);
  }
}

TEST_F(VersionCheckTest, ASilentOrUntrustedStoreCountsAsHavingTheInstalledVersion) {
  server.Serve(kPage, {.body = kNewerPage, .isHeld = true});
  StartCheck();
  // The answer is still held, so the check has to give up by itself.
  EXPECT_EQ(Outcome(), kLatest);

  server.Release();
  // This certificate belongs to another server made on the spot, so the test server's own one is
  // no longer accepted. The request count stays at 1 because the connection fails before a request
  // is sent.
  network->authority = Testing::HttpsServer().Certificate();
  StartCheck();
  EXPECT_EQ(Outcome(), kLatest);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(VersionCheckTest, ARequestThatCantStartOrAnAnswerThatCantBeReadCountsAsNone) {
  network->canStartRequests = false;
  StartCheck();
  EXPECT_EQ(Outcome(), kLatest);

  /// A store that its answers leave without memory.
  struct Overwhelming : Platform::KezStoreAppVersionApiBase {
    std::string Host() const override { return host; }
    Task<KezStoreAppVersionResponse> HandleOnGet(std::string identifier) override {
      // Stands for running out of memory while reading. LookUp has to turn the exception into the
      // installed version, not pass it on to the caller.
      const auto read = [](std::string_view) -> std::optional<Version> { throw std::bad_alloc(); };
      return LookUp(std::move(identifier), {"https://{1}/store/apps/details?id={0}", 100, read});
    }
    std::string host;
  } store;
  store.host = server.Host();
  network->canStartRequests = true;
  server.Serve(kPage, {kNewerPage});
  EXPECT_EQ(Await(store.Get("other.app")).Version().ToText(), "1.0.3");
  // The single request shows that the page was reached, so the fallback came from reading it. The
  // check before had sent none.
  EXPECT_THAT(server.Requests(), ElementsAre("/store/apps/details?id=other.app"));
}

TEST_F(VersionCheckTest, WithoutAConnectionOrAHostItEndsAtOnceAndAsksNobody) {
  network->isConnected = false;
  StartCheck(R"({"ApplicationIdentifier": "other.app"})");
  // Reads the list directly, without Outcome and its steps, because the result must be there as
  // soon as the scene has started.
  EXPECT_THAT(outcomes, ElementsAre("latest other.app 1.0.3"));

  network->isConnected = true;
  settings.values["hosts.androidStore"] = "";
  StartCheck();
  EXPECT_THAT(outcomes, ElementsAre(kLatest));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(VersionCheckTest, TheCheckOfACustomIdentifierOutlastsItsScene) {
  AddScene("Other", "[]");
  server.Serve(kPage, {.body = kNewerPage, .isHeld = true});
  StartCheck(R"({"ApplicationIdentifier": "other.app"})");
  // Waits until the request is out, so the scene is unloaded while the answer is pending.
  StepUntilRequests(1);
  Scenes::Load("Other");
  Step(10);
  server.Release();
  EXPECT_EQ(Outcome(), "update other.app 1.0.4");

  // The shared instance asks for the application's own identifier, not the custom one from the
  // unloaded scene, as the second request shows.
  EXPECT_EQ(Await(KezStoreAppVersionApi::Instance()->Get()).Version().ToText(), "1.0.4");
  EXPECT_THAT(server.Requests(), ElementsAre("/store/apps/details?id=other.app",
                                             "/store/apps/details?id=test.bundle"));
}

TEST_F(VersionCheckTest, ACopyThatDestroysItselfStillFinishesItsCheck) {
  network->isConnected = false;
  // Creates the shared instance first, so the next one made is the copy. Being offline lets the
  // instance's own check end without a request, and its outcome is then cleared away.
  KezStoreAppVersionApi::Instance();
  outcomes.clear();

  network->isConnected = true;
  server.Serve(kPage, {.body = kNewerPage, .isHeld = true});
  const auto copy = Make<KezStoreAppVersionApi>();
  Step();
  // The copy is gone after one frame while its request is still held, so the check must not depend
  // on the object that began it.
  EXPECT_FALSE(copy);
  server.Release();
  EXPECT_EQ(Outcome(), "update test.bundle 1.0.4");
}

TEST_F(VersionCheckTest, AMalformedInstalledVersionRunsNoCheck) {
  settings.version = "one";
  StartCheck();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"one\" is no version")));
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(VersionCheckTest, TheLookupGivesItsFirstResultOrElseTheInstalledVersion) {
  Platform::Ios::KezIosStoreAppVersionApi client;
  // A positive resultCount and a readable first result are both needed. "2.1" is enough here,
  // though the page reader turns down two parts. The last body would give 2.1 but for the 70,000
  // spaces that make it too long, while the 60,000 brackets are short enough to reach the parser
  // and fail there.
  for (
      const auto& [body, version] : std::vector<std::pair<std::string, std::string>>{
          {R"({"resultCount": 2, "results": [{"version": "2.1", "price": 0}, {"version": "3.0"}]})",
           "2.1"},
          {R"({"resultCount": 0, "results": [{"version": "2.1"}]})", "1.0.3"},
          {R"({"resultCount": 1, "results": []})", "1.0.3"},
          {R"({"resultCount": 1, "results": [{"version": "soon"}]})", "1.0.3"},
          {"null", "1.0.3"},
          {"[1]", "1.0.3"},
          {std::string(60'000, '['), "1.0.3"},
          {std::string(200'000, '7'), "1.0.3"},
          {R"({"resultCount": 1, "results": [{"version": "2.1"}]})" + std::string(70'000, ' '),
           "1.0.3"},
      }) {
    server.Serve("/lookup", {body});
    const KezStoreAppVersionResponse response = Await(client.Get("other.app"));
    EXPECT_EQ(response.Version().ToText(), version) << body.substr(0, 60);
    // The response names the identifier that was asked for, even when its version is the fallback.
    EXPECT_EQ(response.ApplicationIdentifier(), "other.app");
  }
  EXPECT_EQ(server.Requests().front(), "/lookup?bundleId=other.app");
}

}  // namespace
}  // namespace Kezmo::Web::Api::Store
