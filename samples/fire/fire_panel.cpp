/*
 * Asks the fire for its state every frame instead of waiting for events, and passes it to a label
 * and the log. SetInspecting switches the debug shapes and the damage probe together, so that they
 * stay in step.
 */
#include "samples/fire/fire_panel.h"

#include "runtime/base/log.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/world/scenes.h"

namespace Samples {

using namespace Runtime;

void FirePanel::Describe(TypeBuilder<FirePanel>& type) {
  type.Field("fire", &FirePanel::fire);
  type.Field("status", &FirePanel::status);
  type.Field("rebuildButton", &FirePanel::rebuildButton);
  type.Field("inspectButton", &FirePanel::inspectButton);
  type.Field("damageProbe", &FirePanel::damageProbe);
}

void FirePanel::OnFirstFrame() {
  rebuildButton->OnClick().Subscribe(this, [] { Scenes::Load(Scenes::Active().buildIndex); });
  inspectButton->OnClick().Subscribe(this, [this] { SetInspecting(!isInspecting); });
}

void FirePanel::OnFrame() {
  const std::string state = State();
  // The label's own text serves as the memory of the last state, so a state is logged when it
  // changes and not at every frame.
  if (state == status->Text()) return;
  status->SetText(state);
  Log::Info("{}", state);
}

void FirePanel::OnDestroy() {
  // The debug shapes are a global switch that would outlive this panel, for instance when the
  // rebuild button loads the scene again.
  if (isInspecting) DebugShapes::SetEnabled(false);
}

std::string FirePanel::State() const {
  if (!fire->Grid) return "All is quiet";
  return fire->IsFireExtinguished() ? "The fire is out" : "The hut is on fire!";
}

void FirePanel::SetInspecting(bool on) {
  isInspecting = on;
  DebugShapes::SetEnabled(on);
  damageProbe->SetActive(on);
}

}  // namespace Samples
