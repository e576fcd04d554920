/*
 * Keeps a gate's look and number in step with `Level`, at the start and after each change made
 * through AddLevel.
 */
#include "game/gates/counter_gate.h"

#include "runtime/graphics/text/world_text.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CounterGate::Describe(TypeBuilder<CounterGate>& type) {
  type.Base<Gate>();
  type.Field("Level", &CounterGate::Level);
  type.Field("NegatifeGate", &CounterGate::negatifeGate);
  type.Field("PositiveGate", &CounterGate::positiveGate);
  type.Field("CounterText", &CounterGate::counterText);
}

void CounterGate::OnFirstFrame() {
  UpdateCorrectGate();
  UpdateText();
}

void CounterGate::AddLevel(int count) {
  Level += count;
  UpdateCorrectGate();
  UpdateText();

  // Ends a pulse still running from an earlier call, so that two don't pull on the scale at once.
  Tween::StopAllOf(GetTransform());
  Animate(GetTransform()).Scale({1, 1.18f, 1}, 0.1f).WithEase(Ease::InSine).Then([this] {
    Animate(GetTransform()).Scale(1, 0.05f);
  });
}

void CounterGate::UpdateCorrectGate() {
  NegatifeGate()->SetActive(Level < 0);
  PositiveGate()->SetActive(Level >= 0);
}

// Zero is written as +0, matching the positive look.
void CounterGate::UpdateText() { CounterText()->SetText(fmt::format("{:+}", Level)); }

}  // namespace Kezmo::Ostrane
