#pragma once

#include <vector>

#include "framework/services/store/kez_store_app_version_api_base.h"

namespace Kezmo::Web::Api::Store::Platform::Ios {

struct KezIosStoreAppVersionResponseResult {
  static void Describe(Runtime::TypeBuilder<KezIosStoreAppVersionResponseResult>& type);

  std::string Version;
};

/// As much of the lookup's answer as is used.
struct KezIosStoreAppVersionResponse {
  static void Describe(Runtime::TypeBuilder<KezIosStoreAppVersionResponse>& type);

  int ResultCount = 0;
  std::vector<KezIosStoreAppVersionResponseResult> Results;
};

/// Reads the version from the lookup endpoint at the setting "hosts.iosStore".
class KezIosStoreAppVersionApi : public KezStoreAppVersionApiBase {
 public:
  std::string Host() const override;

 protected:
  Runtime::Task<KezStoreAppVersionResponse> HandleOnGet(std::string applicationIdentifier) override;
};

}  // namespace Kezmo::Web::Api::Store::Platform::Ios
