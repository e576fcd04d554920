#include "framework/services/store/kez_fake_store_app_version_api.h"

#include "runtime/world/application.h"

namespace Kezmo::Web::Api::Store {

using namespace Runtime;

Task<KezStoreAppVersionResponse> IKezStoreAppVersionApi::Get() {
  return Get(Application::Current().Settings().bundleIdentifier);
}

Task<KezStoreAppVersionResponse> KezFakeStoreAppVersionApi::Get(std::string applicationIdentifier) {
  KezStoreAppVersionResponse response;
  response.SetApplicationIdentifier(std::move(applicationIdentifier));
  co_return response;
}

}  // namespace Kezmo::Web::Api::Store
