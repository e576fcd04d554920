/*
 * Checks how a fire grid is written to JSON and read back. A file holds every value twice, once
 * under the names of the properties and once under those of the fields, and the reader must manage
 * with either. The expected texts are compared byte by byte, so the order of keys and the form of
 * numbers are fixed. The rest feeds the reader with contradictory or damaged text, which must end
 * in a FormatError or in a grid that the fire spreader can run on.
 */
#include <cmath>

#include "framework/fire/kez_fire_spreader.h"
#include "framework/fire/serialization/kez_grid_info_file_name_generator.h"
#include "framework/fire/serialization/kez_grid_info_json_file_info.h"
#include "framework/fire/serialization/kez_grid_info_json_reader.h"
#include "framework/fire/serialization/kez_grid_info_json_writer.h"
#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "tests/framework/fire/grids.h"
#include "tests/support/application_test.h"

namespace Kezmo::Systems::FireSystem::Serialization::Json {
namespace {

using namespace Runtime;
using namespace Testing;
using namespace ::testing;

// The key order here is part of the format. The numbers cover plain fractions, exponents on both
// sides and a float that needs more than seven digits.
constexpr std::string_view kProperties =
    R"("IsFireStarted":true,"Flammable":[false,true],"BorderEmit":[true,false],)"
    R"("FireSpreaded":[false,false],"Resolution":0.5,"HitPoint":[50.0,-25.0],)"
    R"("LifeTime":[100.0,0.523809552],"MeshBurnAmount":[0.1,0.0],"Smoke":[1E-05,1.5E+10],)"
    R"("MeshToNodeMapping":{"1":[1,0],"0":[1]},"FlammableIndexes":[1],)"
    R"("FlammableIndexesHashSet":[1],"XLength":2,"YLength":1,"ZLength":1,"BorderIndexes":[0,1],)"
    R"("CellSize":{"x":1.0,"y":1.0,"z":1.0},"Maxs":{"x":1.0,"y":0.0,"z":0.0},)"
    R"("MaxsMinsDif":{"x":2.0,"y":0.0,"z":0.0},"Mins":{"x":-1.0,"y":0.0,"z":0.0},)"
    R"("PivotPoint":{"x":4.0,"y":5.0,"z":6.0},)"
    R"("Positions":[{"x":0.0,"y":0.0,"z":0.0},{"x":1.0,"y":0.0,"z":0.0}],)"
    R"("ReferencePoint":{"x":7.0,"y":8.0,"z":16777216.0})";

// The same values as in kProperties, in a different order and with a small first letter. A change
// to one text has to be made in the other too.
constexpr std::string_view kFields =
    R"("isFireStarted":true,"referencePoint":{"x":7.0,"y":8.0,"z":16777216.0},"resolution":0.5,)"
    R"("xLength":2,"yLength":1,"zLength":1,"mins":{"x":-1.0,"y":0.0,"z":0.0},)"
    R"("maxs":{"x":1.0,"y":0.0,"z":0.0},"maxsMinsDif":{"x":2.0,"y":0.0,"z":0.0},)"
    R"("flammable":[false,true],"flammableIndexes":[1],"flammableIndexesHashSet":[1],)"
    R"("hitPoint":[50.0,-25.0],"lifeTime":[100.0,0.523809552],"smoke":[1E-05,1.5E+10],)"
    R"("fireSpreaded":[false,false],"borderIndexes":[0,1],"borderEmit":[true,false],)"
    R"("positions":[{"x":0.0,"y":0.0,"z":0.0},{"x":1.0,"y":0.0,"z":0.0}],)"
    R"("meshBurnAmount":[0.1,0.0],"cellSize":{"x":1.0,"y":1.0,"z":1.0},)"
    R"("pivotPoint":{"x":4.0,"y":5.0,"z":6.0},"meshToNodeMapping":{"1":[1,0],"0":[1]})";

class GridFilesTest : public ApplicationTest {
 protected:
  // Doubled braces are how fmt writes a single one. The comma appears only with a second part,
  // since JSON allows none at the end.
  static std::string Braced(std::string_view first, std::string_view second = {}) {
    return fmt::format("{{{}{}{}}}", first, second.empty() ? "" : ",", second);
  }

  std::string Written(const KezGridInfo& grid) {
    // Each call writes to the same file, so a later grid replaces the earlier one.
    KezGridInfoJsonWriter(std::make_shared<KezDefaultGridInfoJsonFileInfo>("Level1")).Write(grid);
    return Files::Read(dataFolder / "Data/GridInfos/Level1.json");
  }

  const std::string wholeFile = Braced(kProperties, kFields);
  // Made without a file info, so it can only read text that is handed to it.
  const KezGridInfoJsonReader reader;
};

TEST_F(GridFilesTest, AFileHasEveryValueTwiceInAFixedOrderWithSevenOrNineDigits) {
  KezGridInfo grid = *ColdGrid({2, 1, 1}, [](Vector3Int) { return false; });
  grid.SetFlammable(1, 0, 0, true);
  // Mesh 1 is added before mesh 0 and also comes first in the file: the mapping keeps the order of
  // insertion and is not sorted.
  grid.CellsOfMesh(1) = {1, 0};
  grid.CellsOfMesh(0) = {1};
  grid.EndInitialization();
  grid.IsFireStarted = true;
  grid.BorderEmit[0] = true;
  grid.Resolution = 0.5f;
  grid.HitPoint[1] = -25;
  // As a float this is 0.523809552. Cut to seven digits, 0.5238095 would read back as the
  // neighbouring float, so nine are written, while 0.1 does with fewer.
  grid.LifeTime[1] = 11.0f / 21;
  grid.MeshBurnAmount[0] = 0.1f;
  grid.Smoke = {1e-5f, 1.5e10f};
  grid.Mins.x = -1;
  grid.MaxsMinsDif.x = 2;
  grid.PivotPoint = {4, 5, 6};
  // 16777216 has eight digits. Rounded to seven it would read back as 16777220, which is another
  // float.
  grid.ReferencePoint = {7, 8, 16777216};

  EXPECT_THAT(Written(KezGridInfo()), HasSubstr(R"("Flammable":null)"));
  EXPECT_EQ(Written(grid), wholeFile);
  // JSON has no NaN, so writing must fail. The read after it still finds the whole earlier file,
  // which means that a failed write must not touch what is on disk.
  grid.Smoke[0] = NAN;
  EXPECT_THROW(Written(grid), JsonError);
  EXPECT_EQ(Written(*Extensions::KezStringExt::ReadJsonGridInfoByFileName("Level1")), wholeFile);
}

TEST_F(GridFilesTest, EitherCopyOfAValueWillDoAndTheFieldsWins) {
  // These contradict the fields or are unknown to the reader, with spaces, an empty key, an
  // escaped quote and an exponent to get past.
  constexpr std::string_view kOthers =
      R"( "XLength" : 9, "Smoke": null, "MeshToNodeMapping": {"1": [0]}, "": [{"a\"": -1e3}])";
  // The fields win whether they come before or after the other copy. A byte order mark in front
  // and a line break at the end are accepted.
  for (const std::string& text : {Braced(kProperties), Braced(kFields), Braced(kOthers, kFields),
                                  Braced(kFields, kOthers), "\xEF\xBB\xBF" + wholeFile + "\r\n"}) {
    EXPECT_EQ(Written(*reader.Read(text)), wholeFile) << text;
  }
}

TEST_F(GridFilesTest, NoFileAndNoTextAreNoGridButNoFileInfoIsAnError) {
  EXPECT_FALSE(Extensions::KezStringExt::ReadJsonGridInfoByFileName("Nowhere"));
  EXPECT_FALSE(reader.Read(""));
  // Without an argument the reader turns to its file info, and it has none.
  EXPECT_THAT([&] { reader.Read(); }, ThrowsMessage<FormatError>(StrEq(" cannot be 'null'")));
}

TEST_F(GridFilesTest, LengthsAndIndexesThatDisagreeAreRefused) {
  // Nesting this deep must be refused before a recursive reader runs out of stack. The string is a
  // variable because the list below keeps only a pointer to its characters.
  const std::string deep = R"("other":)" + std::string(100'000, '[');
  // Each change is a field that overrides a sound property of the two-cell grid. -2 times -1 gives
  // the right count of 2 with impossible lengths, and 2 x 65536 x 65536 is 2^33, too large for 32
  // bits. Indexes may only be 0 or 1, and 1e99 does not fit a float. The text with "}{" closes the
  // object early and leaves a second one behind it.
  for (const std::string_view change : {R"("xLength":3)",
                                        R"("xLength":-2,"yLength":-1)",
                                        R"("xLength":2.5)",
                                        R"("yLength":65536,"zLength":65536)",
                                        R"("smoke":[0])",
                                        R"("smoke":[0,nan])",
                                        R"("smoke":[0,1e99])",
                                        R"("borderEmit":null)",
                                        R"("flammableIndexes":[2])",
                                        R"("flammableIndexesHashSet":[-1])",
                                        R"("borderIndexes":[0,2])",
                                        R"("meshBurnAmount":[0])",
                                        R"("meshToNodeMapping":{"-1":[0]})",
                                        R"("meshToNodeMapping":{"0":[2]})",
                                        R"("meshToNodeMapping":{"0":[]})",
                                        R"("meshToNodeMapping":{"0x":[0]})",
                                        R"("cellSize":{"x":0,"y":1,"z":1})",
                                        R"("cellSize":{"x":1,"y":1e-30,"z":1})",
                                        R"("mins":{"x":0})",
                                        R"("mins":[0,0,0])",
                                        R"("resolution":1}{)",
                                        deep.c_str()}) {
    EXPECT_THROW(reader.Read(Braced(kProperties, change)), FormatError) << change.substr(0, 40);
  }
}

TEST_F(GridFilesTest, RandomDamageGivesAnErrorOrAGridThatCanBurn) {
  const std::string sound = Written(*ColdGrid({3, 2, 2}, [](Vector3Int c) { return c.x != 1; }));
  constexpr std::string_view kNoise = "0123456789-.,:\"[]{}eE\\ ";
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = sound;
    // The first character is spared, so the text always begins as an object.
    const int at = Random::Range(1, std::ssize(text));
    // Every tenth round may cut a long piece, even up to the end, since replace stops there by
    // itself. The others remove and insert at most two characters.
    const int cut = round % 10 == 0 ? Random::Range(0, std::ssize(text)) : Random::Range(0, 3);
    text.replace(at, cut, Random::Range(0, 3), kNoise[Random::Range(0, std::ssize(kNoise))]);
    try {
      const auto grid = reader.Read(text);
      // With every cell burning, the spreader has to use the lengths and indexes that were just
      // read, so a bad one that slipped through would show here.
      std::ranges::fill(grid->HitPoint, Model::Relaxed(-25.0f));
      KezFireSpreader(grid).SpreadFire();
    } catch (const FormatError&) {
      ++refused;
    }
  }
  // Most damage must be noticed, but some rounds change nothing that matters, and at least one
  // text has to be accepted or the spreader would never have run.
  EXPECT_THAT(refused, AllOf(Gt(1000), Lt(2000)));
}

TEST_F(GridFilesTest, AResourceHasNoRootOrExtensionAndADatedNameEndsInTheMinute) {
  EXPECT_EQ(KezResourcesGridInfoJsonFileInfo("Level1").GetFullPath(), "Data/GridInfos/Level1");
  // The pattern is the name, a dash, a year of four digits with two pairs after it, and then hour
  // and minute. Dots stand between the pairs instead of colons, which Windows does not allow in
  // file names.
  EXPECT_THAT(KezByDateGridInfoFileNameGenerator().Generate("Hut"),
              MatchesRegex(R"(Hut-[0-9]{4}(\.[0-9]{2}){2} [0-9]{2}\.[0-9]{2})"));
}

}  // namespace
}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
