/*
 * Adds the service classes to the registry that the caller passes in, all under the name
 * "framework". They cover ads, the local random user controller, and the store check with its
 * update dialog. The function keeps no state of its own.
 */
#include "framework/services/types.h"

#include "framework/services/ads/kez_ads_manager.h"
#include "framework/services/ads/kez_fake_ads_provider.h"
#include "framework/services/random_user/kez_local_random_user_controller.h"
#include "framework/services/store/kez_store_app_version_api.h"
#include "framework/services/store/kez_update_app_version_view.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterServicesTypes(Runtime::TypeRegistry& types) {
  using namespace Monetization::Ads;
  types.Add<KezAdsManager, KezFakeAdsProvider, KezAdsConfig, KezAdUnitIds>("framework");
  types.Add<RandomUserApi::KezLocalRandomUserController>("framework");
  types.Add<Web::Api::Store::KezStoreAppVersionApi,
            Presentation::View::Web::Api::Store::KezUpdateAppVersionView>("framework");
}

}  // namespace Kezmo
