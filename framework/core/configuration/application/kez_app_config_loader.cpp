/*
 * Keeps the application's configuration objects in the preferences as JSON. At creation each
 * concrete class in the type registry is read or made, shown to the hooks beside the loader,
 * offered as its class's Instance and put in the run-wide Loaded list. A pause writes every object
 * in that list back under its class's key.
 */
#include "framework/core/configuration/application/kez_app_config_loader.h"

#include "framework/core/discovery/kez_type_util.h"
#include "framework/core/preferences/kez_engine_prefs.h"
#include "runtime/reflect/json_serializer.h"
#include "runtime/world/world.h"

namespace Kezmo::Data::Configuration::AppConfig {

using namespace Runtime;
using Model::KezAppConfigBase;
using Model::KezAppPrefs;
using Prefs::KezEnginePrefs;
using Utils::KezTypeUtil::TypeSequence;

namespace {

/// Shared by every loader of the run.
struct Loaded {
  std::vector<std::shared_ptr<KezAppConfigBase>> configs;
};

TypeSequence ConfigClasses() {
  return Utils::KezTypeUtil::GetChildrenTypes<KezAppConfigBase>().Filter([](const TypeInfo* type) {
    const bool isGeneric = type->name.ends_with('>');
    return type->makeValue && !isGeneric;
  });
}

std::string KeyOf(const TypeInfo& type) {
  const std::string shared = EnumToText(KezAppPrefs::AppConfig);
  // The classes are counted at each call, so adding a second class changes the key of the first.
  // The fallback to the shared key in ReadOrMake then still finds its old values.
  return ConfigClasses().ToVector().size() > 1 ? shared + "." + type.fullName : shared;
}

std::shared_ptr<KezAppConfigBase> ReadOrMake(const TypeInfo& type) {
  const std::string shared = KezEnginePrefs::GetString(KezAppPrefs::AppConfig);
  const auto stored =
      JsonSerializer::Deserialize(KezEnginePrefs::GetString(KeyOf(type), shared), type);
  const std::shared_ptr<void> object = stored ? stored : type.makeValue();
  // Shares ownership of the whole object but points at its base part, which may lie at another
  // address, so the void pointer can't simply be cast.
  std::shared_ptr<KezAppConfigBase> config(object, static_cast<KezAppConfigBase*>(type.CastTo(
                                                       TypeOf<KezAppConfigBase>(), object.get())));

  if (const auto loader = World::FindAny<KezAppConfigLoader>()) {
    for (const auto& hook : loader->GetObject().FindAll<IKezConfigLoader>()) {
      // The hook must hold the object before LoadDefaults can fill it. A stored object keeps its
      // values.
      hook->SetConfig(config);
      if (!stored) hook->LoadDefaults();
    }
  }
  return config;
}

}  // namespace

Sequence<std::shared_ptr<KezAppConfigBase>> KezAppConfigLoader::GetConfigs() {
  return ConfigClasses().Map([](const TypeInfo* type) { return ReadOrMake(*type); });
}

void KezAppConfigLoader::OnCreate() { LoadConfigs(); }

void KezAppConfigLoader::OnPause(bool paused) {
  if (paused) SaveConfigs();
}

void KezAppConfigLoader::LoadConfigs() {
  for (const auto& config : GetConfigs()) {
    config->BecomeInstance(config);
    Run::Get<Loaded>().configs.push_back(config);
  }
}

void KezAppConfigLoader::SaveConfigs() {
  for (const auto& loaded : Run::Get<Loaded>().configs) {
    KezAppConfigBase& config = *loaded;
    // The typeid of a reference gives the object's own class, so the subclass's key and fields are
    // used.
    const TypeInfo& type = *Utils::KezTypeUtil::GetType(FullNameOf(typeid(config)));
    KezEnginePrefs::SetString(KeyOf(type), JsonSerializer::Serialize(type, WholeObject(config)));
  }
}

}  // namespace Kezmo::Data::Configuration::AppConfig
