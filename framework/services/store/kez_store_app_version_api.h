#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/core/singletons/kez_global_singleton_base.h"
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

/// When it is created, compares the installed version with the store's: at once when the store is
/// unreachable, else within five seconds. It publishes one of KezStoreAppVersionEvents, or only
/// logs a line when the store's version is the older one.
class KezStoreAppVersionApi
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<IKezStoreAppVersionApi,
                                                               KezStoreAppVersionApi>,
      public virtual IKezStoreAppVersionApi {
 public:
  static void Describe(Runtime::TypeBuilder<KezStoreAppVersionApi>& type);

  KezStoreAppVersionApi();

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
  std::shared_ptr<IKezStoreAppVersionApi> fakeApi;
};

}  // namespace Kezmo::Web::Api::Store
