#pragma once

#include "framework/services/store/kez_store_app_version_api_base.h"

namespace Kezmo::Web::Api::Store::Platform::Android {

/// Reads the version from the app's public page at the setting "hosts.androidStore".
class KezAndroidStoreAppVersionApi : public KezStoreAppVersionApiBase {
 public:
  std::string Host() const override;

 protected:
  Runtime::Task<KezStoreAppVersionResponse> HandleOnGet(std::string applicationIdentifier) override;
};

}  // namespace Kezmo::Web::Api::Store::Platform::Android
