/*
 * Runs the whole fire creator in a small scene and watches it from outside: damage at a point,
 * particles, sound, wall materials, log and saved grid file. Each test opens a scene, optionally
 * with JSON changes, lets time pass, then looks at the result. A fire needs a second before it
 * starts, so 1.1 seconds is the usual wait for a first look. Grid files and resources outlive a
 * reopened scene within a test, and several tests rely on this to steer whether the next run reads
 * a grid or builds one.
 */
#include <algorithm>
#include <tuple>

#include "runtime/audio/sound_source.h"
#include "runtime/base/files.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/graphics/pictures/texture.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/physics/mesh_collider.h"
#include "runtime/world/scenes.h"
#include "tests/framework/fire/fire_test.h"

namespace Kezmo::Systems::FireSystem {
namespace {

using namespace Runtime;
using namespace Testing;
using namespace ::testing;
namespace fs = std::filesystem;

class FireCreatorTest : public FireTest {
 protected:
  static std::size_t ParticlesOf(std::string_view name) {
    return On<ParticleEmitter>(name)->Particles().size();
  }

  // The one point that stands for the whole wall burning; the spread tests compare it with x 15,
  // which the fire reaches later.
  bool IsAlight() const { return creator->GetDamage({8, 0, 0}) > 0; }

  /// What the wall is drawn with once the fire has started, given those keys for its material.
  const Material& WallAlightIn(std::string_view material) {
    Open(R"("overrides": {"Wall": {"components": {"MeshRenderer": {"material": {)" +
         std::string(material) + "}}}}}");
    // Just past the second that the fire takes to start, so the material is already the one used
    // for charring.
    Burn(1.1f);
    return *On<MeshRenderer>("Wall")->GetMaterial();
  }
};

// Follows one fire through its life: too early to exist, just lit, spread along the wall, stopped.
// The single grid counted at the end shows that stopping doesn't build another.
TEST_F(FireCreatorTest, AFireStartsAfterASecondSpreadsCharsAndCanBeStopped) {
  Open(R"("children": [{"template": "@Spark"}],
          "components": {"KezFireCreator": {"spreadInterval": 100, "fireSpreadPower": 3}})");
  int gridsCreated = 0;
  creator->OnGridCreated().Subscribe(creator, [&] { ++gridsCreated; });
  Burn(0.9f);
  // These three calls come before there is a grid. They must neither fail nor be remembered: the
  // stop doesn't keep the fire from starting 0.2 seconds later.
  creator->StartFireAtWorldPosition({}, 1);
  creator->CoolWorldPosition({}, 1);
  creator->StopFire();
  EXPECT_FALSE(creator->Grid || IsAlight() || creator->IsFireExtinguished());

  Burn(0.2f);
  EXPECT_TRUE(IsAlight() && creator->Grid->IsFireStarted);
  // Not reached yet at 1.1 seconds. The same point has damage after ten more, which is what proves
  // the spread.
  EXPECT_EQ(creator->GetDamage({15, 0, 0}), 0);
  EXPECT_TRUE(On<SoundSource>("Crackle")->IsPlaying());
  EXPECT_THAT(On<ParticleEmitter>("Flames")->lights, FieldsAre(true, _, 150, 1, 0.5f));

  Burn(10);
  EXPECT_GT(creator->GetDamage({15, 0, 0}), 0);
  // The product is above zero only if both emitters have particles.
  EXPECT_GT(ParticlesOf("Haze") * ParticlesOf("Plume"), 0);
  EXPECT_GT(On<MeshRenderer>("Wall")->GetMaterial()->GetFloat("_BurnAmount"), 0.8f);
  EXPECT_FALSE(creator->IsFireExtinguished());

  creator->StopFire();
  // Stopping isn't instant in its effects, so sound and flames get time to run out before they are
  // checked.
  Burn(1.1f);
  EXPECT_TRUE(creator->IsFireExtinguished());
  EXPECT_EQ(ParticlesOf("Flames"), 0);
  EXPECT_FALSE(On<SoundSource>("Crackle")->IsPlaying());
  EXPECT_EQ(gridsCreated, 1);
}

TEST_F(FireCreatorTest, MeshesOnActiveObjectsTakePartAndOnlyOpaqueOnesChar) {
  Open(R"("children": [
      {"template": "@Wall", "name": "Hidden", "components": {"MeshRenderer": {"enabled": false}}},
      {"template": "@Wall", "name": "Glass",
       "components": {"MeshRenderer": {"material": {"blend": "Alpha"}}, "BoxCollider": {}}},
      {"template": "@Wall", "name": "Away", "active": false},
      {"template": "@Wall", "name": "Bare", "components": {"MeshRenderer": {"material": null}}}])");
  Burn(1.1f);

  // Only the number of meshes in the grid is checked here. The loop below then tells by name which
  // walls got a burn amount and a mesh collider.
  EXPECT_THAT(creator->Grid->MeshToNodeMapping(), SizeIs(3));
  for (auto [name, burns] :
       {std::pair{"Wall", true}, {"Hidden", true}, {"Glass", false}, {"Away", false}}) {
    EXPECT_EQ(On<MeshRenderer>(name)->GetMaterial()->HasFloat("_BurnAmount"), burns) << name;
    EXPECT_EQ(bool{On<MeshCollider>(name)}, burns) << name;
  }
  EXPECT_EQ(On<MeshRenderer>("Wall")->GetMaterial()->GetColor(), Colors::kRed);
  // Every charring wall needs a material of its own; with a shared one, the burn amount of one
  // wall would show on the other.
  EXPECT_NE(On<MeshRenderer>("Wall")->GetMaterial(), On<MeshRenderer>("Hidden")->GetMaterial());
  // No @Spark is among the children given above, and the grid is expected to stand there cold and
  // silent.
  EXPECT_FALSE(IsAlight() || On<SoundSource>("Crackle")->IsPlaying());
}

// The first case sets both signs against each other: a mode of 0 chars although the blend is
// Alpha, so the mode wins. A mode of 0.1 is enough to prevent it, and without a mode the blend
// factors decide.
TEST_F(FireCreatorTest, AMaterialsModeOrElseItsBlendingSaysWhetherItChars) {
  for (auto [material, chars] : {std::pair{R"("floats": {"_Mode": 0}, "blend": "Alpha")", true},
                                 {R"("floats": {"_Mode": 0.1})", false},
                                 {R"("floats": {"_SrcBlend": 5, "_DstBlend": 10})", false}}) {
    EXPECT_EQ(WallAlightIn(material).HasFloat("_BurnAmount"), chars) << material;
  }
}

TEST_F(FireCreatorTest, ACharringWallKeepsItsTexturesAndTheirTilings) {
  // All four tiling numbers differ, so a swap of axes or of the two textures would show.
  const Material& burning = WallAlightIn(R"("texture": {"size": [1, 1]}, "tiling": [2, 3],
                                            "bumpMap": {"size": [4, 4]}, "bumpTiling": [5, 6])");
  EXPECT_TRUE(burning.HasFloat("_BurnAmount"));
  const Surface surface = burning.GetSurface();
  ASSERT_TRUE(surface.bitmap && surface.bumpMap);
  // The bitmaps are compared by ratio, 4 units against 1, which holds at whatever density the
  // textures are made.
  EXPECT_EQ(surface.bumpMap->width, 4 * surface.bitmap->width);
  EXPECT_EQ(surface.tiling, Vector2(2, 3));
  EXPECT_EQ(surface.bumpTiling, Vector2(5, 6));
}

TEST_F(FireCreatorTest, ATextureThatTheWallLacksIsTheBurnMaterials) {
  // Written before a scene is opened, so that the creator finds this burn material. Its sizes and
  // tilings differ from those of the walls below, which tells the source of each texture.
  WriteContent("resources/FireSystem/Materials/Burn", R"({"type": "Material",
      "texture": {"size": [2, 2]}, "tiling": [7, 8], "bumpMap": {"size": [3, 3]},
      "bumpTiling": [9, 9], "floats": {"_BurnAmount": 0}})");
  // A texture by its width in units, 0 for none, and its tiling.
  using Seen = std::pair<float, Vector2>;
  const auto seen = [](const TiledTexture& tiled) {
    return Seen(tiled.texture ? tiled.texture->Width() / tiled.texture->Density() : 0,
                tiled.tiling);
  };
  // A texture and its tiling travel together. The first wall has neither texture and gets both
  // from the burn material, the second keeps its picture and borrows only the bumps. The third has
  // just a bump tiling, and that alone keeps the borrowed bump map out: width 0 with tiling (5,
  // 6).
  for (const auto& [material, picture, bumps] :
       {std::tuple{R"("color": "#FF0000")", Seen(2, {7, 8}), Seen(3, {9, 9})},
        {R"("texture": {"size": [1, 1]}, "tiling": [2, 3])", Seen(1, {2, 3}), Seen(3, {9, 9})},
        {R"("bumpTiling": [5, 6])", Seen(2, {7, 8}), Seen(0, {5, 6})}}) {
    const Material& burning = WallAlightIn(material);
    EXPECT_EQ(seen(burning.GetTexture("_MainTex")), picture) << material;
    EXPECT_EQ(seen(burning.GetTexture("_BumpMap")), bumps) << material;
  }
}

TEST_F(FireCreatorTest, WithoutAMeshNothingBurnsAndWithoutAResourceTheRestWorks) {
  Open(R"("overrides": {"Wall": {"active": false}})");
  Burn(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't find meshRenderers")));
  EXPECT_FALSE(creator->Grid);

  // Stays away for all the rounds below. As each round expects exactly one error, this also checks
  // that a missing sound logs none.
  fs::remove(contentFolder / "resources/FireSystem/Prefabs/FireAudio.json");
  for (auto [file, error] :
       {std::pair{"Prefabs/SmokeEffect.json", "Could not found smoke effect prefab "},
        {"Prefabs/FireEffect.json", "Could not found fire effect prefab "},
        {"Materials/Burn.json", "nothing will char"}}) {
    const fs::path resource = contentFolder / "resources/FireSystem" / file;
    const std::string text = Files::Read(resource);
    fs::remove(resource);
    Open();
    Burn(8);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(error)));
    EXPECT_TRUE(IsAlight());
    // Put back so that the next round lacks only its own resource.
    Files::Write(resource, text);
  }
}

TEST_F(FireCreatorTest, TheNextRunReadsTheSavedGridFromItsFileOrAsAResource) {
  Open();
  Burn(1.1f);
  std::string text = Files::Read(gridFile);
  // The file holds the place of the first run, which the second run below must not take over.
  EXPECT_THAT(text, HasSubstr(R"("referencePoint":{"x":10.0,"y":0.0,"z":0.0})"));
  // The 16 characters are exactly the text searched for. The altered resolution marks the grid: a
  // creator that shows 0.7 has read it, one that built its own would not.
  text.replace(text.find(R"("resolution":0.5)"), 16, R"("resolution":0.7)");
  Files::Write(gridFile, text);
  WriteContent("resources/Data/GridInfos/Yard", text);

  for (const auto* dataPath : {"Default", "Resources"}) {
    Open(fmt::format(R"("position": [0, 3, 0],
        "components": {{"KezFireCreator": {{"dataPath": "{}"}}}})",
                     dataPath));
    Burn(1.1f);
    EXPECT_EQ(creator->Grid->Resolution, 0.7f) << dataPath;
    // The house now stands at (0, 3, 0), so the reference point has to follow the scene and not
    // the saved (10, 0, 0).
    EXPECT_THAT(creator->Grid->ReferencePoint, IsAt(0, 3, 0));
    // Without the file, the second round can get its 0.7 only from the resource.
    fs::remove(gridFile);
  }
}

TEST_F(FireCreatorTest, ASavedGridThatIsDamagedOrDoesNotFitIsBuiltAnew) {
  // Valid JSON, but far from a whole grid.
  Files::Write(gridFile, R"({"xLength": 4})");
  Open();
  Burn(1.1f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is kept as Yard.json.damaged")));
  EXPECT_TRUE(IsAlight());

  // Each round meets the file that the one before it left, so a change has to misfit that grid,
  // and the rebuilt grid must have replaced it by the end.
  for (const auto* changes : {R"("children": [{"template": "@Wall"}])", R"("tag": "OneWall")",
                              R"("rotation": [0, 90, 0])"}) {
    const std::string before = Files::Read(gridFile);
    Open(changes);
    Burn(2);
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("doesn't fit"))) << changes;
    EXPECT_TRUE(Files::Read(gridFile) != before) << changes;
  }
}

TEST_F(FireCreatorTest, AGridThatCannotBeSavedBurnsAllTheSame) {
  // A plain file under this name keeps the folder from being created, so that saving must fail.
  Files::Write(dataFolder / "Data", "A file where the folder belongs");
  Open();
  Burn(1.1f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't write")));
  EXPECT_TRUE(IsAlight());
}

TEST_F(FireCreatorTest, DamageFallsOffOverFiveUnitsAlongTheWorldsAxes) {
  KezGridInfo& grid = OpenWithRow(4);
  // Turned and scaled only after the grid is there. Cell 2 must still be the one at x 12, and the
  // heights below still count in world units.
  creator->GetTransform().SetEulerAngles({30, 90, 0});
  creator->GetTransform().SetLocalScale(Vector3(3));
  creator->StartFireAtWorldPosition({12, 0, 0}, 0);
  // A cell at exactly 0 does no damage; only the cell at -25 counts below.
  grid.HitPoint[1] = 0;
  EXPECT_THAT(Plain(grid.HitPoint), ElementsAre(50, 0, -25, 50));
  // The full 25 shrinks evenly over five units: at height 2 it is 25 * (1 - 2 / 5) = 15, and from
  // 5 on nothing is left.
  for (auto [height, damage] : {std::pair{0, 25}, {2, 15}, {5, 0}, {9, 0}}) {
    EXPECT_FLOAT_EQ(creator->GetDamage({12, height, 0}), damage) << height;
  }
}

TEST_F(FireCreatorTest, TheSoundSitsAmongTheFlamesAndGrowsWithThem) {
  KezGridInfo& grid = OpenWithRow(300);
  const auto sound = On<SoundSource>("Crackle");
  // The numbers fit 0.002 a flame on top of a volume of 0.5 and a pitch of 0.9. With 200 flames
  // the volume is 0.9 while the pitch is already held at 1.2; with 300 the volume is held at 1.
  for (auto [flames, volume, pitch] :
       {std::tuple{1, 0.502f, 0.902f}, {200, 0.9f, 1.2f}, {300, 1.0f, 1.2f}}) {
    std::fill_n(grid.HitPoint.begin(), flames, 0.0f);
    Burn(1.1f);
    // The middle of the burning cells: flames 0 to 199 lie from x 10 to 209, so the sound sits at
    // 109.5.
    EXPECT_THAT(sound->GetTransform().Position(), IsAt(10 + (flames - 1) / 2.0f, 0, 0));
    EXPECT_FLOAT_EQ(sound->volume, volume);
    EXPECT_FLOAT_EQ(sound->pitch, pitch);
  }
}

TEST_F(FireCreatorTest, FlamesAndSmokePauseWhileItIsDisabled) {
  KezGridInfo& grid = OpenWithRow(4);
  creator->SetEnabled(false);
  // Only cell 2 is at zero, so it alone may show a flame; 1 is still too cold.
  grid.HitPoint = {50.0f, 1.0f, 0.0f, 50.0f};
  grid.Smoke = {1.0f, 1.1f, 0.0f, 0.0f};
  grid.BorderEmit[3] = true;
  Burn(2);
  EXPECT_EQ(ParticlesOf("Flames") + ParticlesOf("Haze") + ParticlesOf("Plume"), 0);

  creator->SetEnabled(true);
  // No time passes between enabling and this check, so enabling itself has to emit. It is an
  // assertion because the next line reads the first particle.
  ASSERT_EQ(ParticlesOf("Flames"), 1);
  // Rounded down because a flame appears somewhere within its cell, not at the corner.
  EXPECT_EQ(glm::floor(On<ParticleEmitter>("Flames")->Particles()[0].position), Vector3(12, 0, 0));
  EXPECT_EQ(ParticlesOf("Haze"), 2);
  EXPECT_EQ(ParticlesOf("Plume"), 1);
  // The mark waits while the creator is disabled and is used up by the puff of smoke.
  EXPECT_FALSE(grid.BorderEmit[3]);
  Burn(0.3f);
  // Going on after the pause must not add a second flame to the same cell so soon.
  EXPECT_EQ(ParticlesOf("Flames"), 1);
}

TEST_F(FireCreatorTest, TheFireSpreadsAndSoundsWhileItIsDisabled) {
  Open();
  Burn(1.1f);
  creator->SetEnabled(false);
  const float damage = creator->GetDamage({8, 0, 0});
  // Silenced by hand, so a volume above 0.5 can only come from an update made while disabled.
  On<SoundSource>("Crackle")->volume = 0;
  Burn(2);
  EXPECT_GT(creator->GetDamage({8, 0, 0}), damage);
  EXPECT_GT(On<SoundSource>("Crackle")->volume, 0.5f);
}

TEST_F(FireCreatorTest, ItsEndTakesTheFlamesTheSoundAndABuildUnderWayAlong) {
  Open();
  Burn(1.1f);
  creator->Destroy();
  Step(2);
  EXPECT_FALSE(World::FindObject("Flames"));
  EXPECT_FALSE(On<SoundSource>("Crackle")->IsPlaying());

  // Without the file, the next scene has to build its grid, and the scene change can hit that
  // build midway.
  fs::remove(gridFile);
  Open();
  while (!World::FindObject("Flames")) Step();
  Scenes::Load("Yard");
  // Less than the second before a start, so the newly loaded house can't have written a grid file
  // itself. Any file found below would come from the abandoned build.
  Burn(0.5f);
  EXPECT_FALSE(creator);
  EXPECT_FALSE(fs::exists(gridFile));
}

// What this finds, it finds under the thread sanitizer.
TEST_F(FireCreatorTest, AnythingMayHappenDuringAPassOrABuild) {
  Open(R"("scale": 3, "components": {"KezFireCreator": {"spreadInterval": 1}})");
  // Varies when the scene is torn down, from no frames at all in round 0 to 70 in round 7. Rounds
  // 0, 3 and 6 don't wait for the grid, so their calls may arrive during the build.
  for (int round = 0; round < 8; ++round) {
    while (!World::FindObject("Flames")) Step();
    while (round % 3 != 0 && !creator->Grid) Step();
    for (int frame = 0; frame < 10 * round; ++frame) {
      creator->StartFireAtWorldPosition({Random::Range(4, 16), 0, 0}, 2);
      creator->CoolWorldPosition({Random::Range(4, 16), 0, 0}, 20);
      if (frame % 7 == 0) creator->StopFire();
      Step();
    }
    // Held weakly, so that the test itself doesn't keep the grid alive. If a background pass still
    // owned it after the change of scene, it would not have expired.
    const std::weak_ptr grid = creator->Grid;
    // Makes the next round build its grid; after an odd round it can read the file.
    if (round % 2 == 0) fs::remove(gridFile);
    Scenes::Load("Yard");
    Step();
    EXPECT_TRUE(grid.expired());
    // The old creator went with its scene, and the next round needs the new one.
    creator = On<KezFireCreator>("House");
  }
}

}  // namespace
}  // namespace Kezmo::Systems::FireSystem
