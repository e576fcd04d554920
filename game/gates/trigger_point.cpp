/*
 * Connects the runner's contact and the shots to the gates: a contact fires one gate and fades a
 * list of them, and a hit can raise a counter.
 */
#include "game/gates/trigger_point.h"

#include "game/events.h"
#include "game/gates/material_group.h"
#include "game/runner/tags.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void TriggerPoint::Describe(TypeBuilder<TriggerPoint>& type) {
  type.Field("gate", &TriggerPoint::gate);
  type.Field("gatePasife", &TriggerPoint::gatePasife);
  type.Field("isCounter", &TriggerPoint::isCounter);
  type.Field("counterGate", &TriggerPoint::counterGate);
}

void TriggerPoint::OnTriggerContact(Collider& other) {
  if (!IsPlayer(other)) return;
  // This may go out before the gate acts, because GloveColorHandler waits for slotMovementDuration
  // and reads the glove's Level only then.
  KezMessageBus::Publish(ColorHandlerEvents::OnChangeLevel{});
  gate->OnTrigger();
  // Each gate in this list needs a MaterialGroup on its own object, as the result is used
  // unchecked.
  for (const Ref<Gate>& spent : gatePasife) spent->GetObject().Find<MaterialGroup>()->StartEffect();
}

Ref<Collider> TriggerPoint::GetCollider() { return FindOnce(collider); }

void TriggerPoint::RegisterEventHandlers() {
  SubscribeToHits(this, [this](int damage) {
    // The counterGate is touched only when isCounter is set, so other triggers can leave it empty.
    if (isCounter) counterGate->AddLevel(damage);
  });
}

}  // namespace Kezmo::Ostrane
