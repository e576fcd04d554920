#pragma once

#include <cstddef>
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
  /// How a store is asked, and how its answer is read.
  struct Endpoint {
    const char* urlFormat;      ///< {0} is the identifier and {1} the host.
    std::size_t largestAnswer;  ///< In bytes: no more than `read` gets through within a frame.
    /// Whatever it throws counts as finding no version.
    std::optional<Runtime::Version> (*read)(std::string_view answer);
  };

  /// Asks the store, which is reachable.
  virtual Runtime::Task<KezStoreAppVersionResponse> HandleOnGet(
      std::string applicationIdentifier) = 0;

  /// The version at `endpoint`, or else FakeApi's answer.
  Runtime::Task<KezStoreAppVersionResponse> LookUp(std::string applicationIdentifier,
                                                   Endpoint endpoint);

 private:
  std::shared_ptr<IKezStoreAppVersionApi> fakeApi = std::make_shared<KezFakeStoreAppVersionApi>();
};

}  // namespace Kezmo::Web::Api::Store::Platform
