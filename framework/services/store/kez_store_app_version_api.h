#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/core/singletons/kez_global_singleton_base.h"
#include "framework/services/store/kez_fake_store_app_version_api.h"

namespace Kezmo::Web::Api::Store {

/// When it is created, compares the installed version with the store's and publishes one of
/// KezStoreAppVersionEvents: at once when the store is unreachable, else within five seconds.
class KezStoreAppVersionApi
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<IKezStoreAppVersionApi,
                                                               KezStoreAppVersionApi>,
      public virtual IKezStoreAppVersionApi {
 public:
  static void Describe(Runtime::TypeBuilder<KezStoreAppVersionApi>& type);

  void OnCreate() override;

  using IKezStoreAppVersionApi::Get;
  Runtime::Task<KezStoreAppVersionResponse> Get(std::string identifier) override;

  /// Custom application identifier. Commonly, using for test purposes.
  virtual std::string ApplicationIdentifier() const { return applicationIdentifier; }
  virtual void SetApplicationIdentifier(std::string value) {
    applicationIdentifier = std::move(value);
  }

  /// Answers when the store is unreachable.
  virtual std::shared_ptr<IKezStoreAppVersionApi> FakeApi() const { return fakeApi; }
  virtual void SetFakeApi(std::shared_ptr<IKezStoreAppVersionApi> value) {
    fakeApi = std::move(value);
  }

 private:
  std::string applicationIdentifier;
  std::shared_ptr<IKezStoreAppVersionApi> fakeApi = std::make_shared<KezFakeStoreAppVersionApi>();
};

}  // namespace Kezmo::Web::Api::Store
