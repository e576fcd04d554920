/*
 * Runs the configuration assets through whole application starts: assets are found in a content
 * folder, filled from files in a data folder and saved back. The fixture writes the content first
 * and then launches, and a restart keeps the files but replaces the objects, so values that return
 * must have come from disk. Many tests damage or block a file and check that the remaining assets
 * are still initialized. The last test checks the binary wrapping by itself.
 */
#include <algorithm>
#include <fstream>

#include "framework/core/configuration/assets/kez_custom_asset_config_locator.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_save_service.h"
#include "framework/core/configuration/assets/switch_config.h"
#include "framework/core/types.h"
#include "runtime/base/random.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"

namespace Kezmo::Data::Configuration::CustomAsset {
namespace {

namespace fs = std::filesystem;
using namespace Runtime;
using namespace Model;
using namespace ::testing;
using namespace std::string_literals;

// The suffix makes this a string with its zero bytes included; a plain literal would end at the
// first one.
const std::string kBinaryStart = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

/// Never saves itself.
struct Tally : KezCustomAssetConfigBase {
  static void Describe(TypeBuilder<Tally>& type) {
    type.Base<KezCustomAssetConfigBase>();
    type.Field("count", &Tally::count);
    // The number is thrown away. What matters is that std::stoi throws on text without digits,
    // which gives a test a setter that fails while a file is read.
    const auto parse = [](Tally&, const std::string& text) { (void)std::stoi(text); };
    type.Property(
        "digits", [](const Tally&) { return "0"s; }, parse);
  }

  // Counts how often the asset was initialized, so taking it in twice would show.
  void RegisterEventHandlers() override { ++starts; }
  void Reset() override { count = 0; }

  int count = 1;
  int starts = 0;
};

class ConfigurationTest : public Testing::ApplicationTest {
 protected:
  void SetUp() override {
    WriteFileSettings("");
    WriteContent("resources/Data/Configuration/Audio", R"({"type": "KezAudioConfig"})");
    WriteContent("resources/Data/Configuration/Default", R"({"type": "Tally"})");
    WriteContent("resources/Data/Configuration/More/Tally", R"({"type": "Tally"})");
    // Lies outside the configuration folder, so it plays no part until a test loads it.
    WriteContent("Late", R"({"type": "Tally"})");
    AddScene("Boot",
             R"([{"components": {"KezCustomAssetConfigLoadService": {"isAutoInitialized": true},
                                         "KezCustomAssetConfigSaveService": {}}}])");
    AddScene("Level", "[]");
    Restart();
  }

  void RegisterTypes(TypeRegistry& types) override {
    RegisterCoreTypes(types);
    types.Add<Tally>("test");
  }

  // Fields need a trailing comma, as the type follows them in the same JSON object. Settings take
  // effect at the next launch.
  void WriteFileSettings(std::string_view fields) {
    WriteContent("resources/Data/Configuration/KezCustomAssetConfigServiceConfig",
                 fmt::format(R"({{{} "type": "KezCustomAssetConfigLoadServiceConfig"}})", fields));
  }

  void Restart() {
    Launch();
    // Lets the services of the first scene start before a test looks at them.
    Step();
  }

  template <class T>
  static Runtime::Ref<T> Get() {
    return KezCustomAssetConfigLocator::Instance()->Get<T>();
  }

  // Looked up anew at each call, because a restart replaces the asset and a kept reference would
  // point to the old one.
  static ReactiveProperty<bool>& Sound() { return Get<KezAudioConfig>()->IsEnabled(); }
  static FileSettings Settings() { return KezCustomAssetConfigLoadService::Instance()->Config(); }
  static fs::path SoundFile() { return Settings()->GetFilePath(*Get<KezAudioConfig>()); }
  static auto Saver() { return KezCustomAssetConfigSaveService::Instance(); }
};

TEST_F(ConfigurationTest, AChangedSwitchIsRestoredInEveryForm) {
  const std::string json = R"({"name":"Audio","IsEnabled":false})";
  const std::pair<const char*, std::string> forms[] = {
      {"", kBinaryStart + "\x22" + json + "\x0B"},
      {R"("isBinary": false,)", json},
      {R"("isBinary": false, "jsonSerializerType": "EngineUtility",)", R"({"IsEnabled":false})"},
  };
  for (const auto& [fields, bytes] : forms) {
    // Without the old files the first start has to write the switch's default, on, in the form
    // under test.
    fs::remove_all(dataFolder);
    WriteFileSettings(fields);
    Restart();
    EXPECT_TRUE(Sound().Value() && fs::exists(SoundFile()));
    Sound().SetValue(false);
    EXPECT_EQ(Files::Read(SoundFile()), bytes);
    Restart();
    EXPECT_FALSE(Sound().Value()) << fields;
  }
}

TEST_F(ConfigurationTest, ASwitchSavesOnlyChangesAndOnlyUntilItIsDisabled) {
  Get<KezAudioConfig>()->Initialize();
  // Initializing twice must not subscribe twice, or each change would be saved twice.
  EXPECT_EQ(Get<KezAudioConfig>()->Disposables().Count(), 1);
  fs::remove(SoundFile());
  // The switch is on already, so this is no change and the deleted file isn't written again. The
  // later change to false comes after the subscription has ended.
  Sound().SetValue(true);
  Get<KezAudioConfig>()->OnDisable();
  Sound().SetValue(false);
  EXPECT_FALSE(fs::exists(SoundFile()));
  EXPECT_TRUE(Get<KezAudioConfig>()->IsInitialized());
}

TEST_F(ConfigurationTest, PathsFollowTheSettings) {
  const auto tally = Get<Tally>();
  const std::string name = fmt::format("Tally_{}_", tally->InstanceId());
  EXPECT_EQ(Settings()->GetFilePath(*tally), dataFolder / "Data/Configuration" / (name + ".cache"));
  Settings()->SetRootPath("/elsewhere");
  // Extra parts are joined with underscores after the instance id: an id of 7 would give
  // Tally_7_a_b.cache. The new root also replaces the Data/Configuration folders.
  EXPECT_EQ(Settings()->GetFilePath(*tally, {"a", "b"}), "/elsewhere/" + name + "a_b.cache");

  WriteFileSettings(R"("dataPath": "Default", "directoryNames": ["Saved"],)");
  Restart();
  EXPECT_EQ(SoundFile().parent_path(), contentFolder / "Saved");
}

TEST_F(ConfigurationTest, EachAssetIsTakenInOnceAndLateOnesAtTheLoadOfAnotherScene) {
  // Asked for before the late asset is known, yet the list includes it in the end, since the
  // search runs when the sequence is read.
  const auto tallies = KezCustomAssetConfigLocator::Instance()->GetAll<Tally>();
  const auto late = Assets::Load<Tally>("Late");
  // Loading the running scene again takes nothing in; moving to another one does, and a further
  // load doesn't start the asset twice.
  for (const auto& [scene, starts] : {std::pair{"Boot", 0}, {"Level", 1}, {"Level", 1}}) {
    Scenes::Load(scene);
    Step();
    EXPECT_EQ(late->starts, starts) << scene;
  }
  EXPECT_THAT(tallies.ToVector(), ElementsAre(Get<Tally>(), late));
  EXPECT_EQ(Get<Tally>()->starts, 1);
  // A base type matches several assets and yields the first; a type without an asset yields null.
  EXPECT_EQ(Get<KezCustomAssetConfigBase>()->Name(), "Audio");
  EXPECT_FALSE(Get<KezVibrationConfig>());

  const auto unused = Resources::Load<Tally>("Data/Configuration/Default");
  // The asset named Default is left out of the walk, and asking it directly to initialize has no
  // effect either.
  unused->Initialize();
  EXPECT_FALSE(unused->IsInitialized());
}

TEST_F(ConfigurationTest, ALocatorsOwnSearchServesTheTypedCallsToo) {
  struct Reversed : KezCustomAssetConfigLocator {
    Runtime::Sequence<ConfigRef> GetAll(const TypeInfo& type) override {
      // Calls the base by name to get the normal result; a plain call would recurse. Get takes the
      // first item, so the reversed order turns "Audio" into "Tally".
      ConfigList found = KezCustomAssetConfigLocator::GetAll(type).ToVector();
      std::ranges::reverse(found);
      return found;
    }
  };
  Make<Reversed>();
  EXPECT_EQ(Get<KezCustomAssetConfigBase>()->Name(), "Tally");
}

TEST_F(ConfigurationTest, SavingAndResettingAllReachRegisteredAndNewAssets) {
  Get<Tally>()->count = 5;
  Assets::Load<Tally>("Late")->count = 6;
  Saver()->SaveAll();

  Restart();
  const auto late = Assets::Load<Tally>("Late");
  // The late asset hasn't read its file in this run. Saving must load it first, or its fresh count
  // of 1 would overwrite the stored 6.
  Saver()->SaveAll();
  EXPECT_EQ(Get<Tally>()->count, 5);
  EXPECT_EQ(late->count, 6);

  // Resets the objects as well as the files: both counts drop to 0 and the folder is left empty.
  Saver()->HardReset();
  EXPECT_EQ(Get<Tally>()->count + late->count, 0);
  EXPECT_TRUE(fs::is_empty(SoundFile().parent_path()));
}

TEST_F(ConfigurationTest, AFileThatCantBeUsedIsKeptAndTheWalkGoesOn) {
  const fs::path file = SoundFile();
  const fs::path kept = file.string() + ".damaged";
  const IO::BinaryStringSerializer wrap;
  // In turn: an empty file, one that ends before the text's length, one cut within the start, JSON
  // cut short, and complete JSON with a number where a boolean belongs.
  for (const std::string& bytes :
       {""s, kBinaryStart, kBinaryStart.substr(0, 17) + "\x0B",
        wrap.Serialize(R"({"IsEnabled":fal)"), wrap.Serialize(R"({"IsEnabled":3})")}) {
    Files::Write(file, bytes);
    Restart();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(kept.filename().string())));
    // The bad file is renamed with its bytes untouched, and the switch falls back to its default.
    EXPECT_EQ(Files::Read(kept), bytes);
    EXPECT_TRUE(Sound().Value() && Get<Tally>()->IsInitialized());
    fs::remove(kept);
  }
}

TEST_F(ConfigurationTest, NeitherAnUnreadableFileNorAThrowingSetterStopsTheWalk) {
  const fs::path file = SoundFile();
  fs::remove(file);
  // A folder in the file's place can't be read. It is reported but not renamed, so the one
  // ".damaged" message belongs to the Tally file, whose setter throws on "none".
  fs::create_directory(file);
  Files::Write(Settings()->GetFilePath(*Get<Tally>()),
               IO::BinaryStringSerializer().Serialize(R"({"digits":"none"})"));
  Restart();
  EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("is not a regular file")),
                                  Contains(HasSubstr(".cache.damaged")).Times(1)));
  EXPECT_TRUE(fs::is_directory(file) && Get<Tally>()->IsInitialized());
}

TEST_F(ConfigurationTest, TheGameStartsAfterEveryTruncationAndRandomDamage) {
  const fs::path file = SoundFile();
  const std::string whole = Files::Read(file);
  // A fixed seed repeats the same damage in each run.
  RandomGenerator random(7);
  // The first half of the rounds cuts the file at each length from 0 up. From the full length on,
  // substr returns the whole text and one random byte is changed instead.
  for (int size = 0; size < 2 * std::ssize(whole); ++size) {
    std::string bytes = whole.substr(0, size);
    const bool isTruncated = bytes != whole;
    if (!isTruncated) bytes[random.Range(0, int(whole.size()))] ^= random.Range(1, 256);
    std::ofstream(file) << bytes;

    Restart();
    const bool wasReported = !TakeErrors().empty();
    // A changed byte may still leave a readable file, for instance in a letter of the name, so a
    // report is required just for the cut ones.
    EXPECT_TRUE(wasReported || !isTruncated) << size;
    EXPECT_TRUE(Sound().Value() && Get<Tally>()->IsInitialized()) << size;
  }
}

TEST_F(ConfigurationTest, AFailedFirstSaveIsLoggedAndALaterOneReachesItsCaller) {
  fs::remove_all(dataFolder);
  // A plain file where the folder belongs makes each write fail.
  Files::Write(dataFolder, "a file in the folder's place");
  Restart();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Audio: Couldn't write")));
  EXPECT_TRUE(Get<Tally>()->IsInitialized());
  EXPECT_THROW(Sound().SetValue(false), FileError);

  fs::remove(dataFolder);
  // The throwing call had already changed the value, so this counts as a change and is saved.
  Sound().SetValue(true);
  EXPECT_TRUE(fs::exists(SoundFile()));
}

TEST_F(ConfigurationTest, AnUnknownSerializerIsReportedOnceAndNeitherReadsNorWrites) {
  const std::string saved = Files::Read(SoundFile());
  WriteFileSettings(R"("jsonSerializerType": "7",)");
  Restart();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("serializer type 7")));
  EXPECT_TRUE(Get<KezAudioConfig>()->IsInitialized() && Get<Tally>()->IsInitialized());

  Sound().SetValue(false);
  Saver()->SaveAll();
  // The old file is left alone rather than replaced in a form that couldn't be read back, and the
  // later saves add no further errors.
  EXPECT_EQ(Files::Read(SoundFile()), saved);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ConfigurationTest, WiringErrorsStayTheAnswerOfTheLoadService) {
  // This scene is empty, so there is no save service, and the locator's callers get the same error
  // as those of the load service.
  Launch("Level");
  EXPECT_THROW(KezCustomAssetConfigLoadService::Instance(), NullReferenceError)
      << "No save service";
  EXPECT_THROW(Get<Tally>(), NullReferenceError);

  WriteFileSettings(R"("dataPath": "Resources",)");
  // There is still no save service, but the unsupported path is noticed first and decides the type
  // of the error.
  Launch("Level");
  EXPECT_THROW(Get<Tally>(), ArgumentError);

  fs::remove(contentFolder / "resources/Data/Configuration/KezCustomAssetConfigServiceConfig.json");
  Launch("Level");
  EXPECT_THROW(Get<Tally>(), NullReferenceError);
}

TEST(BinaryStringSerializerTest, MatchesTheRecordLayoutByteForByte) {
  const IO::BinaryStringSerializer serializer;
  // The length counts bytes, not characters: é takes 2 and 拳 takes 3, hence 5. Each length byte
  // holds seven bits, so 127 fits in one, 128 needs two and 16,384 needs three.
  const std::pair<std::string, std::string> textsAndLengths[] = {
      {"", "\0"s},
      {"é拳", "\x05"},
      {std::string(127, 'a'), "\x7F"},
      {std::string(128, 'a'), "\x80\x01"},
      {std::string(16'384, 'a'), "\x80\x80\x01"},
  };
  for (const auto& [text, length] : textsAndLengths) {
    const std::string stream = kBinaryStart + length + text + "\x0B";
    EXPECT_EQ(serializer.Serialize(text), stream);
    EXPECT_EQ(serializer.Deserialize(stream), text);
  }
  // The first length is the largest 32-bit integer, far more than the text that follows; the
  // second runs on for more bytes than a length may have.
  for (const char* length :
       {"\xFF\xFF\xFF\xFF\x07", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"}) {
    EXPECT_THROW(serializer.Deserialize(kBinaryStart + length + "text\x0B"), FormatError);
  }
}

}  // namespace
}  // namespace Kezmo::Data::Configuration::CustomAsset
