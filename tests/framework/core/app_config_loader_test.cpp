/*
 * Checks how the loader finds the game's configuration class among the registered types, fills an
 * object of it from the preferences and saves it again. Each test registers its classes before
 * making a loader. Restarts show what was really stored, since objects don't survive them but
 * preferences do.
 */
#include "framework/core/configuration/application/kez_app_config_loader.h"
#include "framework/core/types.h"
#include "runtime/storage/preferences.h"
#include "tests/support/application_test.h"

namespace Kezmo::Data::Configuration::AppConfig {
namespace {

using namespace Runtime;

// Taking the final class as a parameter gives Sound and Light an Instance of their own each.
template <class T>
struct WithLevel : Model::KezAppConfigBaseOf<T> {
  static void Describe(TypeBuilder<WithLevel>& type) {
    type.Field("Level", &WithLevel::level).Public();
  }

  int level = 1;
};

struct Sound : WithLevel<Sound> {};
struct Light : WithLevel<Light> {};

struct SoundDefaults : Script, IKezConfigLoader {
  std::shared_ptr<Model::KezAppConfigBase> Config() const override { return config; }
  void SetConfig(std::shared_ptr<Model::KezAppConfigBase> value) override { config = value; }
  // Sets 7 rather than the field's own 1, so a test can tell whether the hook ran.
  void LoadDefaults() override { dynamic_cast<Sound&>(*config).level = 7; }

  std::shared_ptr<Model::KezAppConfigBase> config;
};

class AppConfigLoaderTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterCoreTypes(types);
    // Neither of these is a concrete configuration, so a loader made with just them finds nothing
    // to create or save.
    types.Add<Model::KezAppConfigBase, WithLevel<Sound>>("test");
  }

  template <class... Classes>
  void RestartWith() {
    Launch();
    // A launch begins with a fresh registry, so the classes go in again each time, and before the
    // loader looks for them.
    application->Types().Add<Classes...>("test");
    Make<KezAppConfigLoader>();
  }
};

TEST_F(AppConfigLoaderTest, WithoutAConcreteClassNothingIsWritten) {
  Make<KezAppConfigLoader>();
  application->SetPaused(true);
  EXPECT_FALSE(Preferences::HasKey("AppConfig"));
}

TEST_F(AppConfigLoaderTest, OneClassIsSavedAtAPauseAndReadBackByEachLoader) {
  RestartWith<Sound>();
  Sound::Instance()->level = 3;
  EXPECT_FALSE(Preferences::HasKey("AppConfig"));
  application->SetPaused(true);
  EXPECT_EQ(Preferences::GetString("AppConfig"), R"({"Level":3})");

  RestartWith<Sound>();
  const auto first = Sound::Instance();
  Make<KezAppConfigLoader>();
  // A second loader replaces the shared object with a new one, filled from the same record.
  EXPECT_NE(Sound::Instance(), first);
  EXPECT_EQ(Sound::Instance()->level, 3);
}

TEST_F(AppConfigLoaderTest, SeveralClassesStartFromTheSharedRecordAndKeepTheirOwn) {
  Preferences::SetString("AppConfig", R"({"Level":3})");
  RestartWith<Sound, Light>();
  Light::Instance()->level = 4;
  // No pause comes first: ending the old application saves too. Both classes began with the shared
  // 3, and Light's 4 now lies under a key with its full name.
  RestartWith<Sound, Light>();
  EXPECT_EQ(Sound::Instance()->level, 3);
  EXPECT_EQ(Light::Instance()->level, 4);
  EXPECT_TRUE(Preferences::HasKey("AppConfig.Kezmo.Data.Configuration.AppConfig.Light"));
}

TEST_F(AppConfigLoaderTest, AHookSeesEachObjectAndFillsInOnlyANewOne) {
  for (const int level : {7, 8}) {
    application->Types().Add<Sound>("test");
    // The hook must be on the object before the loader is added, or the loader wouldn't find it.
    const auto hook = Make<SoundDefaults>();
    hook->GetObject().Add<KezAppConfigLoader>();
    EXPECT_EQ(hook->config, Sound::Instance());
    // The first round gets 7 from the hook and leaves 8 to be saved by the launch. The second
    // reads 8, which shows that the defaults weren't applied again.
    EXPECT_EQ(Sound::Instance()->level++, level);
    Launch();
  }
}

}  // namespace
}  // namespace Kezmo::Data::Configuration::AppConfig
