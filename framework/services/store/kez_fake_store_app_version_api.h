#pragma once

#include <string>

#include "framework/services/store/kez_store_app_version_response.h"
#include "runtime/flow/task.h"

namespace Kezmo::Web::Api::Store {

using API::Store::Model::KezStoreAppVersionResponse;

/// Asks a store which version of an app it holds. When it can't be asked or understood, the answer
/// is the installed version.
class IKezStoreAppVersionApi {
 public:
  virtual ~IKezStoreAppVersionApi() = default;

  /// For the app's own bundle identifier.
  virtual Runtime::Task<KezStoreAppVersionResponse> Get();
  virtual Runtime::Task<KezStoreAppVersionResponse> Get(std::string applicationIdentifier) = 0;
};

/// Answers at once with the installed version.
class KezFakeStoreAppVersionApi : public IKezStoreAppVersionApi {
 public:
  using IKezStoreAppVersionApi::Get;
  Runtime::Task<KezStoreAppVersionResponse> Get(std::string applicationIdentifier) override;
};

}  // namespace Kezmo::Web::Api::Store
