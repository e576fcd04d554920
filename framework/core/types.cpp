/*
 * Hands the framework's core classes to a type registry, together with the two start-up hooks that
 * prepare the default JSON settings. The hooks are passed as functions and not called here, so the
 * registry decides when they run.
 */
#include "framework/core/types.h"

#include "framework/core/configuration/application/kez_app_config_loader.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_locator.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_save_service.h"
#include "framework/core/configuration/assets/switch_config.h"
#include "framework/core/json/kez_engine_converter_initializer.h"
#include "framework/core/model/kez_area_base.h"
#include "framework/core/model/kez_serializable_sprite.h"
#include "framework/core/utilities/observable_disable_trigger.h"
#include "runtime/reflect/json_serializer.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterCoreTypes(Runtime::TypeRegistry& types) {
  // In this order: the second hook changes the settings that the first installs.
  types.AddStartUpHook(Runtime::JsonSerializer::InstallDefaultSettings);
  types.AddStartUpHook(Json::Converter::KezEngineConverterInitializer::Init);

  namespace Configs = Data::Configuration::CustomAsset;
  // The classes are listed by hand as template arguments, so another one needs both its header
  // above and its name in a list.
  types.Add<Configs::KezCustomAssetConfigLoadService, Configs::KezCustomAssetConfigSaveService,
            Configs::KezCustomAssetConfigLocator,
            Configs::Model::KezCustomAssetConfigLoadServiceConfig, Configs::Model::KezAudioConfig,
            Configs::Model::KezVibrationConfig, Data::Configuration::AppConfig::KezAppConfigLoader>(
      "framework");
  // Both calls pass the same "framework" label, so it makes no difference to the label which of
  // them a class stands in.
  types.Add<Model::KezAreaBase, Data::Configuration::Model::KezSerializableSprite,
            Reactive::Triggers::ObservableDisableTrigger>("framework");
}

}  // namespace Kezmo
