/*
 * Checks the component that listens for analytics events: when it starts to listen, which
 * analytics service it uses, how long its cancellation token lives and where its settings come
 * from.
 */
#include "framework/analytics/app_basic_analytics_events_listener.h"
#include "framework/analytics/types.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_save_service.h"
#include "framework/core/types.h"
#include "tests/support/application_test.h"

namespace Kezmo::Analytics::Events::Listener {
namespace {

using namespace Runtime;
using AppListener = AppBasicAnalyticsEventsListener;

class EventsListenerTest : public Testing::ApplicationTest {
  void RegisterTypes(TypeRegistry& types) override {
    RegisterCoreTypes(types);
    RegisterAnalyticsTypes(types);
  }
};

TEST_F(EventsListenerTest, ItListensOnlyAfterItsFirstSecondsOfRealTime) {
  RunFor(3);
  const auto listener = Make<AppListener>();
  // Stopped game time shows that real time is counted, and the 3 seconds before show that counting
  // starts with the listener. The limit lies between 4.9 and 5.1 seconds.
  Time::SetScale(0);
  RunFor(4.9f);
  EXPECT_FALSE(listener->IsElapsedTimeValid());
  RunFor(0.2f);
  EXPECT_TRUE(listener->IsElapsedTimeValid());
}

TEST_F(EventsListenerTest, ItKeepsItsServiceWhenHandedNoneOrTheWrongThing) {
  const auto listener = Make<AppListener>();
  // A null service is passed over, while an object of another type throws; either way the shared
  // instance stays in use.
  listener->Construct({nullptr});
  EXPECT_THROW(listener->Construct({listener}), InvalidCastError);
  EXPECT_EQ(listener->Analytics(), GameAnalytics::KezGameAnalytics::Instance());
  EXPECT_EQ(listener->NicifyValue("Level [2] A"), "Level2A");
}

TEST_F(EventsListenerTest, ItsTokenIsCancelledWithIt) {
  const auto listener = Make<AppListener>();
  // The token is taken beforehand because it outlives the listener. It is cancelled when the
  // destruction is carried out in the step, not when it is asked for.
  const CancellationToken token = listener->CancellationToken();
  listener->Destroy();
  EXPECT_FALSE(token.IsCancelled());
  Step();
  EXPECT_TRUE(token.IsCancelled());
}

TEST_F(EventsListenerTest, ItFindsItsSettingsAmongTheShippedConfigurationAssets) {
  using namespace Kezmo::Data::Configuration::CustomAsset;
  std::filesystem::create_directories(contentFolder / "resources/Data");
  // Copying without options takes the files directly in the folder but no subfolders, and needs
  // the parent folder to exist.
  std::filesystem::copy(Testing::ShippedContent() / "resources/Data/Configuration",
                        contentFolder / "resources/Data/Configuration");
  Make<KezCustomAssetConfigLoadService>()->GetObject().Add<KezCustomAssetConfigSaveService>();
  EXPECT_TRUE(Make<AppListener>()->Config()->IsInitialized());
}

}  // namespace
}  // namespace Kezmo::Analytics::Events::Listener
