#pragma once

#include <string>

#include "framework/services/store/kez_store_app_version_api.h"

namespace Kezmo::Web::Api::Store {

/// Answers at once with the installed version.
class KezFakeStoreAppVersionApi : public IKezStoreAppVersionApi {
 public:
  using IKezStoreAppVersionApi::Get;
  Runtime::Task<KezStoreAppVersionResponse> Get(std::string applicationIdentifier) override;
};

}  // namespace Kezmo::Web::Api::Store
