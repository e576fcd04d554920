/*
 * Checks once, at creation, whether the store holds a newer version, and announces the outcome on
 * the message bus. OnCreate starts Check with the task from Get, which asks the Android client or,
 * when its host is unreachable, the fake. The task owns the client it asks and uses nothing of the
 * facade, so the check can outlive the object that began it.
 */
#include "framework/services/store/kez_store_app_version_api.h"

#include "framework/core/bus/kez_message_bus.h"
#include "framework/services/store/kez_android_store_app_version_api.h"
#include "framework/services/store/kez_fake_store_app_version_api.h"
#include "framework/services/store/kez_store_app_version_events.h"
#include "runtime/net/web.h"
#include "runtime/world/application.h"

namespace Kezmo::Web::Api::Store {

using namespace Runtime;
using API::Store::Events::KezStoreAppVersionEvents;
using Reactive::KezMessageBus;

namespace {

/// Keeps `api` for as long as it takes, since the facade may go first.
Task<KezStoreAppVersionResponse> Ask(std::shared_ptr<IKezStoreAppVersionApi> api,
                                     std::string identifier) {
  co_return co_await api->Get(identifier);
}

// With 1.2.0 installed, a store version of 1.2.0 publishes OnLatest, 1.3.0 publishes OnUpdate, and
// 1.1.0 is only logged. A lookup that failed carries the installed version, so it ends as OnLatest
// too.
Task<> Check(Version current, Task<KezStoreAppVersionResponse> lookup) {
  const KezStoreAppVersionResponse response = co_await lookup;
  const Version latest = response.Version();
  if (current == latest) {
    KezMessageBus::Publish(KezStoreAppVersionEvents::OnLatest{{}, response});
  } else if (current < latest) {
    KezMessageBus::Publish(KezStoreAppVersionEvents::OnUpdate{{}, response});
  } else {
    Log::Info("Current version '{0}' is greater than latest version '{1}'.", current.ToText(),
              latest.ToText());
  }
}

}  // namespace

Task<KezStoreAppVersionResponse> IKezStoreAppVersionApi::Get() {
  return Get(Application::Current().Settings().bundleIdentifier);
}

void KezStoreAppVersionApi::Describe(TypeBuilder<KezStoreAppVersionApi>& type) {
  type.Base<KezGlobalSingletonBase>();
  type.Field("ApplicationIdentifier", &KezStoreAppVersionApi::applicationIdentifier);
}

KezStoreAppVersionApi::KezStoreAppVersionApi()
    : fakeApi(std::make_shared<KezFakeStoreAppVersionApi>()) {}

void KezStoreAppVersionApi::OnCreate() {
  KezGlobalSingletonBase::OnCreate();
  const ApplicationSettings& settings = Application::Current().Settings();
  // An identifier that is already set wins, so a test can check another app. The version compared
  // is still this app's own.
  if (ApplicationIdentifier().empty()) SetApplicationIdentifier(settings.bundleIdentifier);

  const Version current = Version::Parse(settings.version);
  // A copy that is about to destroy itself still finishes its check.
  Tasks::Start(Owner::TheRun(), Check(current, Get(ApplicationIdentifier())));
}

// Makes a new client for each call and tests its host right away, before the task is awaited. If
// the lookup fails later, the client's own fake answers, not the one set on this object.
Task<KezStoreAppVersionResponse> KezStoreAppVersionApi::Get(std::string identifier) {
  const auto client = std::make_shared<Platform::Android::KezAndroidStoreAppVersionApi>();
  return Ask(Runtime::Web::IsReachable(client->Host()) ? client : FakeApi(), std::move(identifier));
}

}  // namespace Kezmo::Web::Api::Store
