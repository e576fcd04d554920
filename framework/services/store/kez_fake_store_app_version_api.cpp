/*
 * Answers without any request: the response is given no version, so reading it yields the
 * installed one.
 */
#include "framework/services/store/kez_fake_store_app_version_api.h"

namespace Kezmo::Web::Api::Store {

using namespace Runtime;

Task<KezStoreAppVersionResponse> KezFakeStoreAppVersionApi::Get(std::string applicationIdentifier) {
  KezStoreAppVersionResponse response;
  // An empty identifier is ignored here, which leaves the bundle identifier.
  response.SetApplicationIdentifier(std::move(applicationIdentifier));
  co_return response;
}

}  // namespace Kezmo::Web::Api::Store
