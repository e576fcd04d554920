/*
 * Checks the typed helpers over the engine's preferences, which store booleans as integers and the
 * other types here as text. Most tests write through a helper, look at the raw stored form, then
 * read it back. The rest cover absent, empty and malformed entries.
 */
#include "framework/core/preferences/kez_enum_ext.h"
#include "runtime/base/errors.h"
#include "tests/support/application_test.h"

namespace Kezmo::Data::Extensions {
namespace {

using namespace Runtime;
using namespace KezEnumExt;
using EnginePrefsTest = Testing::ApplicationTest;

enum class Key { Slot };
enum class Stance { Orthodox, Southpaw };

struct Record {
  static void Describe(TypeBuilder<Record>& type) {
    type.Field("Wins", &Record::wins).Public();
    type.Field("Name", &Record::name).Public();
  }

  bool operator==(const Record&) const = default;

  int wins = 0;
  // A default other than the empty string shows whether a field was left alone or set to empty.
  std::string name = "You";
};

TEST_F(EnginePrefsTest, BooleansAreIntegersUnderTheKeysTextForm) {
  // Nothing is stored yet, so each default comes back. After the write a stored false must win
  // over a default of true.
  EXPECT_TRUE(GetBool(Key::Slot, true));
  EXPECT_FALSE(GetBool(Key::Slot, false));
  SetBool(Key::Slot, false);
  EXPECT_FALSE(GetBool(Key::Slot, true));
  EXPECT_EQ(Preferences::GetInt("Slot", -1), 0);

  // The number 12 is turned into the key "12", and a stored 2 still reads as true.
  Preferences::SetInt("12", 2);
  EXPECT_TRUE(KezEnginePrefs::GetBool(12, false));
}

TEST_F(EnginePrefsTest, OtherValuesAreTextsThatReadBack) {
  const DateTime date(2024, 2, 29, 1, 2, 3, DateTime::Kind::Universal);
  SetDateTime(Key::Slot, date);
  EXPECT_EQ(Preferences::GetString("Slot"), "2024-02-29T01:02:03.0000000Z");
  EXPECT_EQ(GetDateTime(Key::Slot, {}), date);

  // 93,784.5 seconds are one day (86,400), two hours (7,200), three minutes (180) and 4.5 seconds.
  // The seven decimals keep the full precision.
  SetTimeSpan(Key::Slot, TimeSpan::FromSeconds(93'784.5));
  EXPECT_EQ(Preferences::GetString("Slot"), "1.02:03:04.5000000");
  EXPECT_EQ(GetTimeSpan(Key::Slot, {}).TotalSeconds(), 93'784.5);

  SetEnum(Key::Slot, Stance::Southpaw);
  EXPECT_EQ(Preferences::GetString("Slot"), "Southpaw");
  EXPECT_EQ(GetEnum(Key::Slot, Stance::Orthodox), Stance::Southpaw);
  // With the type known just at run time, the value goes in and out as its number, here 1 for
  // Southpaw. A type that is no enumeration throws.
  EXPECT_EQ(GetEnum(Key::Slot, TypeOf<Stance>(), 0), 1);
  EXPECT_THROW(GetEnum(Key::Slot, TypeOf<Record>(), 0), ArgumentError);

  SetObject(Key::Slot, Record{3, "Kim"});
  EXPECT_EQ(Preferences::GetString("Slot"), R"({"Wins":3,"Name":"Kim"})");
  EXPECT_EQ(GetObject<Record>(Key::Slot), (Record{3, "Kim"}));
}

TEST_F(EnginePrefsTest, AnEmptyTextIsTheDefaultAndABadOneThrowsAndStays) {
  SetString(Key::Slot, "");
  EXPECT_EQ(GetDateTime(Key::Slot, DateTime(5)), DateTime(5));
  EXPECT_EQ(GetTimeSpan(Key::Slot, {5}), TimeSpan{5});
  EXPECT_EQ(GetEnum(Key::Slot, Stance::Southpaw), Stance::Southpaw);

  // Names are matched with their case, so this is no Stance either. A failed read must leave the
  // text in place.
  SetString(Key::Slot, "southpaw");
  EXPECT_THROW(GetDateTime(Key::Slot, {}), FormatError);
  EXPECT_THROW(GetTimeSpan(Key::Slot, {}), FormatError);
  EXPECT_THROW(GetEnum(Key::Slot, Stance::Orthodox), ArgumentError);
  EXPECT_THROW(GetObject<Record>(Key::Slot), JsonError);
  EXPECT_EQ(Preferences::GetString("Slot"), "southpaw");
}

TEST_F(EnginePrefsTest, ARecordIsReadAsFarAsItsNamesMatch) {
  const auto read = [](const char* text) {
    SetString(Key::Slot, text);
    return GetObject<Record>(Key::Slot);
  };
  EXPECT_EQ(read(""), std::nullopt);
  EXPECT_EQ(read("null"), std::nullopt);
  // Unknown names are skipped and absent ones keep the field's default, whereas an explicit null
  // empties the text.
  EXPECT_EQ(read(R"({"Wins": 2, "Losses": 9})"), (Record{2, "You"}));
  EXPECT_EQ(read(R"({"Name": null})"), (Record{0, ""}));
  EXPECT_THROW(read(R"({"Wins": "two"})"), JsonError);
  // Valid JSON, but an array can't fill a record, which is a different error from a field of the
  // wrong type.
  EXPECT_THROW(read("[2]"), InvalidCastError);
}

}  // namespace
}  // namespace Kezmo::Data::Extensions
