/*
 * Stages gates on a bare stage, acts on them by Shoot and Touch, and reads the outcome from texts,
 * scales, activity, materials, events and the log. StageCounterGate builds the gate for the tests
 * about counting and about the shooter; the fade test stages a pair of its own. The two blend
 * tests need no stage: they hand materials that they create straight to
 * MaterialGroup::SetupMaterialBlendMode.
 */
#include <cmath>
#include <limits>

#include "game/gates/counter_gate.h"
#include "game/gates/material_group.h"
#include "game/shooting/shotter_handler.h"
#include "runtime/base/errors.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/graphics/text/world_text.h"
#include "runtime/world/assets.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using ::testing::ElementsAre;

class GateTest : public GameTest {
 protected:
  // Doubled braces come out as single ones, and fmt prints isCounter as the true or false that
  // JSON wants. Plus and Minus are children, so that a test can tell by their activity which look
  // the gate shows.
  void StageCounterGate(std::string_view kind, int level, bool isCounter = true) {
    Stage(fmt::format(R"({{"template": "@Thing", "name": "Gate",
      "components": {{
        "WorldText": {{}},
        "{}": {{"Level": {}, "subtractTime": 0.05, "GateType": {{"name": "Kind"}}, "DebugMessage": "hello",
               "CounterText": ".", "PositiveGate": "Plus", "NegatifeGate": "Minus"}},
        "TriggerPoint": {{"gate": ".", "counterGate": ".", "isCounter": {}}}}},
      "children": [{{"name": "Plus"}}, {{"name": "Minus"}}]}})",
                      kind, level, isCounter));
  }
};

TEST_F(GateTest, CounterShowsItsSignAndLookAsShotsRaiseIt) {
  StageCounterGate("FireGate", -2);
  EXPECT_EQ(TextOf("Gate"), "-2");
  // From -2, three shots of damage 1 lead to -1, 0 and 1. Zero already counts as positive and
  // carries a plus sign.
  for (const auto& [text, positive] : {std::pair{"-1", false}, {"+0", true}, {"+1", true}}) {
    Shoot("Gate");
    // A shot at another object must not count here: the text moves by one a round, not by two.
    Shoot("Shop");
    // Long enough for the shot to show, yet short enough that the gate is still enlarged by it
    // when the scale is read below.
    RunFor(0.06f);
    EXPECT_EQ(TextOf("Gate"), text);
    EXPECT_EQ(IsActive("Plus"), positive) << text;
    EXPECT_EQ(IsActive("Minus"), !positive) << text;
    EXPECT_GT(TransformOf("Gate").LocalScale().y, 1);
  }
  RunFor(0.2f);
  EXPECT_EQ(TransformOf("Gate").LocalScale(), Vector3(1));

  // The same gate without the counter flag must keep its number when it is shot.
  StageCounterGate("FireGate", -2, /*isCounter=*/false);
  Shoot("Gate");
  EXPECT_EQ(TextOf("Gate"), "-2");
}

TEST_F(GateTest, CounterGatesChangeTheShooterByTheirNumber) {
  struct Case {
    const char* kind;
    int level;
    float delay;
    float lifetime;
  };
  // Each level is worth one subtractTime of 0.05. From a delay of 0.5, a FireGate at 4 gives 0.5 -
  // 4 * 0.05 = 0.3 and one at -4 gives 0.7. A RangeGate adds to the lifetime of 1 instead: 1 + 4 *
  // 0.05 = 1.2.
  for (const auto& [kind, level, delay, lifetime] : {Case{"FireGate", 4, 0.3f, 1},
                                                     {"FireGate", -4, 0.7f, 1},
                                                     {"RangeGate", 4, 0.5f, 1.2f},
                                                     {"RangeGate", -4, 0.5f, 0.8f}}) {
    SCOPED_TRACE(fmt::format("{} {}", kind, level));
    StageCounterGate(kind, level);
    Touch("Gate");
    EXPECT_FLOAT_EQ(ShotterHandler::Instance()->SpawnDelay().Value(), delay);
    EXPECT_FLOAT_EQ(ShotterHandler::Instance()->DestroyTime().Value(), lifetime);
    // Taking the events also empties the list, so the next case starts without this one's haptic.
    EXPECT_THAT(TakeEvents(), ElementsAre("haptic"));
    EXPECT_THAT(TakeLog(Log::Level::Info), ::testing::Contains("KindMessage : hello"));
  }
}

TEST_F(GateTest, GateThatWasNotChosenFadesAwayButForWhatItIgnores) {
  WriteContent("Glass", R"({"type": "Material"})");
  // In a reference "." is the object itself, a plain name is looked up below it, and a leading
  // slash starts at the root of the stage.
  Stage(
      R"({"template": "@Thing", "components": {"Gate": {"GateType": {}}, "TriggerPoint": {"gate": ".", "gatePasife": ["/Other"]}}},
           {"name": "Other", "components": {"Gate": {}, "MeshRenderer": {},
              "MaterialGroup": {"fadeDuration": 0.4, "transparentMat": "@Glass", "IgnoreObjects": ["Post"]}},
            "children": [{"name": "Word", "components": {"WorldText": {}}},
                         {"name": "Sparks", "components": {"ParticleEmitter": {"mode": "OnDemand", "material": {}}}},
                         {"name": "Post", "components": {"MeshRenderer": {"material": {}}}}]})");
  Touch("Thing");
  RunFor(0.18f);
  EXPECT_EQ(On<WorldText>("Word")->Alpha(), 0);
  // About halfway through the 0.4 s a linear fade would show about 0.5. The expected 0.25 is 0.5
  // squared, so the fade is quick at first and slow at the end.
  EXPECT_NEAR(On<MeshRenderer>("Other")->GetMaterial()->Alpha(), 0.25f, 0.01f);
  EXPECT_EQ(On<MeshRenderer>("Post")->GetMaterial()->Alpha(), 1);
  EXPECT_EQ(On<Renderer>("Sparks")->GetMaterial()->Alpha(), 1) << "neither a mesh nor a text";
  EXPECT_EQ(Assets::Load<Material>("Glass")->Alpha(), 1) << "other gates share it";
  EXPECT_TRUE(IsActive("Other"));
  // The two waits make 0.38 s; the step inside Touch counts towards the 0.4 s as well.
  RunFor(0.2f);
  EXPECT_FALSE(IsActive("Other"));
}

TEST_F(GateTest, BlendModeDecidesHowAMaterialIsDrawn) {
  struct Case {
    Vector2 surfaceAndBlend;
    Vector3 sourceDestinationAndDepth;
    bool isPremultiplied = false;
  };
  // One material goes through all the cases on purpose: each call must also undo what the last one
  // set. The opaque case follows the premultiplied one, so it has to clear the keyword and the tag
  // and write depth again.
  const auto material = Assets::Create<Material>();
  // With surface 0 the blend is ignored, or {0, 1} would give the factors of {1, 1}. Blend 7 ends
  // up with the same settings as 3.
  for (const auto& [mode, expected, isPremultiplied] : {Case{{1, 0}, {5, 10, 0}},
                                                        {{1, 1}, {1, 10, 0}, true},
                                                        {{0, 1}, {1, 0, 1}},
                                                        {{1, 2}, {1, 1, 0}},
                                                        {{1, 3}, {2, 0, 0}},
                                                        {{1, 7}, {2, 0, 0}}}) {
    SCOPED_TRACE(fmt::format("surface {}, blend {}", mode.x, mode.y));
    material->SetFloat("_Surface", mode.x);
    material->SetFloat("_Blend", mode.y);
    MaterialGroup::SetupMaterialBlendMode(material);
    EXPECT_EQ(Vector3(material->GetFloat("_SrcBlend"), material->GetFloat("_DstBlend"),
                      material->GetFloat("_ZWrite")),
              expected);
    EXPECT_EQ(material->HasKeyword("_ALPHAPREMULTIPLY_ON"), isPremultiplied);
    EXPECT_EQ(material->GetTag("RenderType"), mode.x == 0 ? "" : "Transparent");
  }
  EXPECT_THROW(MaterialGroup::SetupMaterialBlendMode(nullptr), ArgumentNullError);
}

TEST_F(GateTest, ABlendThatNoIntegerHoldsIsNoMode) {
  // The number is cut towards zero, so -0.9 is mode 0 and 2.9 is mode 2, and NaN counts as 0 too.
  // Infinities and 3e9, which is beyond the 2147483647 of a 32-bit int, must be caught before the
  // cast, since C++ leaves such a conversion undefined.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The source and destination factors, zero for a material that was left as it was.
  for (const auto& [blend, factors] : {std::pair{std::nanf(""), Vector2(5, 10)},
                                       {-0.9f, Vector2(5, 10)},
                                       {2.9f, Vector2(1, 1)},
                                       {kInfinity, Vector2()},
                                       {-kInfinity, Vector2()},
                                       {3e9f, Vector2()},
                                       {-3e9f, Vector2()}}) {
    // A new material for each value; a shared one would still hold the factors of the case before,
    // and the zeros would prove nothing.
    const auto material = Assets::Create<Material>();
    material->SetFloat("_Surface", 1);
    material->SetFloat("_Blend", blend);
    MaterialGroup::SetupMaterialBlendMode(material);
    EXPECT_EQ(Vector2(material->GetFloat("_SrcBlend"), material->GetFloat("_DstBlend")), factors)
        << blend;
  }
}

}  // namespace

}  // namespace Kezmo::Ostrane
