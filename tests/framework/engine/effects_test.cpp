/*
 * Plays small JSON scenes with effect components, lets frames pass and checks what became of a
 * transform, a canvas group, an object's active state or a material. Some tests set the time scale
 * to 0, which tells effects that run in real time or by the frame from those that follow game
 * time. The counts of frames and seconds build on one another within a test, so changing one
 * shifts the values expected after it.
 */
#include "framework/engine/effects/kez_bounce_effect.h"
#include "framework/engine/effects/kez_continuous_canvas_group_fade_in_out_effect.h"
#include "framework/engine/effects/kez_effects_player.h"
#include "framework/engine/effects/kez_material_render_queue_setter.h"
#include "runtime/graphics/renderers/renderer.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo::Effects {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ThePlayerMovesAndActivatesItsEffects) {
  Play(R"([{"name": "Player", "position": [5, 0, 0],
            "components": {"KezEffectsPlayer": {"effects": "Confetti"}},
            "children": [{"name": "Confetti", "active": false}]}])");
  On<KezEffectsPlayer>("Player")->PlayAt({1, 2, 3});
  EXPECT_TRUE(World::FindObject("Confetti")->IsActive());
  EXPECT_THAT(On<Transform>("Confetti")->Position(), IsAt(1, 2, 3));
}

TEST_F(EffectsTest, BouncesNeverCreepUpwardsAndTheLastOneLands) {
  const auto bounce = PlayWith<KezBounceEffect>(R"("KezBounceEffect": {"bounceHeight": 2})");
  const Transform& transform = bounce->GetTransform();
  float highest = 0;
  for (int frame = 0; frame < 505; ++frame) {
    Step();
    highest = std::max(highest, transform.Position().y);
  }
  EXPECT_NEAR(highest, 2, 1e-3);

  // Disabling the effect must not leave the object hanging in the air. It is still near the top
  // 0.16 s later, and within another 0.6 s it has come down to 0 and stays there.
  bounce->SetEnabled(false);
  RunFor(0.16f);
  EXPECT_NEAR(transform.Position().y, 2, 0.05);
  RunFor(0.6f);
  EXPECT_NEAR(transform.Position().y, 0, 1e-3);
}

TEST_F(EffectsTest, TheFadeRepeatsInRealTimeAndCanBeRestartedStoppedAndEnded) {
  const auto fade = PlayWith<KezContinuousCanvasGroupFadeInOutEffect>(R"("CanvasGroup": {},
    "KezContinuousCanvasGroupFadeInOutEffect": {"fadeInDuration": 0.2, "fadeOutDuration": 0.4})");
  const auto group = On<CanvasGroup>("It");
  Time::SetScale(0);
  // The 0.2 s of fadeInDuration take alpha down to 0 and the 0.4 s of fadeOutDuration bring it
  // back to 1. The third step shows that the cycle then begins again.
  for (const auto& [seconds, alpha] : {std::pair{0.2f, 0}, {0.4f, 1}, {0.2f, 0}}) {
    RunFor(seconds);
    EXPECT_EQ(group->Alpha(), alpha);
  }

  // The restart comes 0.1 s into the 0.4 s rise and begins again with the way down, so alpha is 0
  // after 0.2 s. Without it the rise would still be under way.
  RunFor(0.1f);
  fade->RestartEffect();
  RunFor(0.2f);
  EXPECT_EQ(group->Alpha(), 0);
  fade->StopEffect();
  RunFor(0.3f);
  EXPECT_EQ(group->Alpha(), 0);

  // On a disabled component the restart puts alpha back to 1, but no fade follows. A running one
  // would already be on its way down after 0.1 s.
  fade->SetEnabled(false);
  fade->RestartEffect();
  RunFor(0.1f);
  EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(EffectsTest, TheRotaterTurnsByTheFrameAndTheProjectorByGameTime) {
  Play(R"([{"name": "Rotater", "rotation": [0, 90, 0], "components": {"KezContinuousRotater": {}}},
           {"name": "Projector", "rotation": [0, 90, 0],
            "components": {"KezContinuousBlobLightProjector": {"speed": 100}}}])");
  // The rolls count one frame for Play. The rotater gets 1 + 4 + 5 = 10 frames of 5 degrees, which
  // is 50. The projector gets 5 frames of 0.02 s at speed 100, which is 10, because the last five
  // frames add no game time.
  Step(4);
  Time::SetScale(0);
  Step(5);
  for (const auto& [name, roll] : {std::pair{"Rotater", 50}, {"Projector", 10}}) {
    const Vector3 up = FromEuler(Vector3(0, 90, roll)) * kUp;
    EXPECT_THAT(On<Transform>(name)->Up(), IsAt(up.x, up.y, up.z)) << name;
  }
}

TEST_F(EffectsTest, AnObjectComesBackWhenItsAlphaRises) {
  const auto group =
      PlayWith<CanvasGroup>(R"("CanvasGroup": {"alpha": 0}, "KezSetActiveByCanvasGroupAlpha": {})");
  EXPECT_FALSE(group->GetObject().IsActive());
  // The first value has to wake an object that is already inactive, and 0.01 shows that the
  // smallest rise above 0 is enough.
  for (const float alpha : {0.01f, 0.0f, 1.0f}) {
    group->SetAlpha(alpha);
    Step();
    EXPECT_EQ(group->GetObject().IsActive(), alpha > 0);
  }
}

TEST_F(EffectsTest, TheRenderQueueIsSetOnPrivateCopiesOfTheChosenRenderers) {
  WriteContent("Drawn", R"({"components": {"MeshRenderer": {"material": "@Shared"}}})");
  WriteContent("Shared", R"({"type": "Material"})");
  const auto queues = [] {
    std::vector<int> found;
    for (const auto& renderer : World::FindEvery<Renderer>(Inactive::Included)) {
      found.push_back(renderer->GetMaterial()->RenderQueue());
    }
    return found;
  };
  // The first number belongs to the setter's own object and the last to the root without a setter.
  // The object itself is set even with isIncludeSelf off, as long as its children are included.
  // The last root uses the same material and keeps 2000, so the setter must work on copies.
  for (const auto& [flag, expected] : std::vector<std::pair<std::string, std::vector<int>>>{
           {R"("isIncludeSelf": false)", {3002, 3002, 2000, 2000}},
           {R"("isIncludeChildren": false)", {3002, 2000, 2000, 2000}},
           {R"("isIncludeChildrenInactiveRenderers": true)", {3002, 3002, 3002, 2000}}}) {
    Play(R"([{"template": "@Drawn", "components": {"KezMaterialRenderQueueSetter": {)" + flag +
         R"(}},
              "children": [{"template": "@Drawn"}, {"template": "@Drawn", "active": false}]},
             {"template": "@Drawn"}])");
    EXPECT_EQ(queues(), expected) << flag;
  }
  // The scene of the last round is still playing, so the new value also reaches the inactive
  // child.
  World::FindAny<KezMaterialRenderQueueSetter>()->SetValue(7);
  EXPECT_THAT(queues(), ElementsAre(7, 7, 7, 2000));
}

}  // namespace
}  // namespace Kezmo::Effects
