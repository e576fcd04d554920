/*
 * Picks a material by the glove's Level and puts it on the glove's meshes. The first look is set
 * directly, and later ones follow an OnChangeLevel event after a delay. Others, such as
 * BoxGloveLevel, may also call SetTexture themselves for an immediate change.
 */
#include "game/gloves/glove_color_handler.h"

#include "game/events.h"
#include "game/gloves/difficulty_table.h"
#include "game/gloves/glove.h"
#include "game/gloves/stack_handler.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/world/assets.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void GloveColorHandler::Describe(TypeBuilder<GloveColorHandler>& type) {
  type.Field("difficulty", &GloveColorHandler::difficulty);
}

void GloveColorHandler::OnFirstFrame() {
  ColorChange(/*isStart=*/true);
  RegisterEventHandlers();
}

void GloveColorHandler::ColorChange(bool isStart) {
  if (isStart) return SetTexture();
  const float seconds = StackHandler::Instance()->slotMovementDuration;
  Log::Info("Duration{}", seconds);
  // The level is read when the timer ends and not when the event arrives, so a merge that happens
  // in between is included.
  After(seconds, [this] { SetTexture(); });
}

void GloveColorHandler::SetTexture() {
  const Ref<Glove> glove = Find<Glove>();
  // Without ranges the table would answer 0, which isn't the number of any entry, so the glove
  // keeps the material it has.
  if (!glove || difficulty->Ranges.empty()) return;

  const float number = difficulty->GetLevelForDifficulty(static_cast<float>(glove->Level));
  // An Amount of 3 loads "GlovTextures/Glove_mat3", so each Amount in the table needs a material
  // of that name.
  const auto material = Resources::Load<Material>(fmt::format("GlovTextures/Glove_mat{}", number));
  for (const Ref<MeshRenderer>& mesh : glove->meshList) mesh->SetMaterial(material);
}

void GloveColorHandler::RegisterEventHandlers() {
  KezMessageBus::OnEvent<ColorHandlerEvents::OnChangeLevel>().Subscribe(
      this, [this] { ColorChange(/*isStart=*/false); });
}

}  // namespace Kezmo::Ostrane
