#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/services/store/kez_fake_store_app_version_api.h"

namespace Kezmo::Web::Api::Store::Platform {

/// The client of one store. It must outlive its tasks.
class KezStoreAppVersionApiBase : public IKezStoreAppVersionApi {
 public:
  using IKezStoreAppVersionApi::Get;
  Runtime::Task<KezStoreAppVersionResponse> Get(std::string applicationIdentifier) override;

  /// From the settings. While it is empty, the store counts as unreachable.
  virtual std::string Host() const = 0;

  /// Answers when the store does not.
  virtual std::shared_ptr<IKezStoreAppVersionApi> FakeApi() const { return fakeApi; }
  virtual void SetFakeApi(std::shared_ptr<IKezStoreAppVersionApi> value) {
    fakeApi = std::move(value);
  }

 protected:
  /// Finds the version in a store's answer. It may throw a Runtime::Error in place of finding none.
  using VersionReader = std::optional<Runtime::Version> (*)(std::string_view answer);

  /// Asks the store, which is reachable.
  virtual Runtime::Task<KezStoreAppVersionResponse> HandleOnGet(
      std::string applicationIdentifier) = 0;

  /// Reads the version at `urlFormat`, in which {0} is the identifier and {1} the host.
  Runtime::Task<KezStoreAppVersionResponse> LookUp(std::string applicationIdentifier,
                                                   const char* urlFormat, VersionReader read);

 private:
  std::shared_ptr<IKezStoreAppVersionApi> fakeApi = std::make_shared<KezFakeStoreAppVersionApi>();
};

}  // namespace Kezmo::Web::Api::Store::Platform
