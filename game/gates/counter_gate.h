/*
 * Defines a gate whose number can be raised, together with an interface through which other code
 * can change it without knowing the class. AddLevel changes the number and then calls the two
 * update methods, one for the look and one for the text. The setters only swap references, so an
 * update has to follow before the new part shows the current state.
 */
#pragma once

#include "game/gates/gate.h"

namespace Runtime {
class WorldText;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class ICounterGate {
 public:
  virtual ~ICounterGate() = default;

  // A negative `count` lowers the number.
  virtual void AddLevel(int count) = 0;
  virtual void UpdateCorrectGate() = 0;
  virtual void UpdateText() = 0;

  /// The look that is shown below zero.
  virtual Runtime::Ref<Runtime::SceneObject> NegatifeGate() const = 0;
  virtual void SetNegatifeGate(Runtime::Ref<Runtime::SceneObject> look) = 0;
  /// The look that is shown from zero up.
  virtual Runtime::Ref<Runtime::SceneObject> PositiveGate() const = 0;
  virtual void SetPositiveGate(Runtime::Ref<Runtime::SceneObject> look) = 0;
  virtual Runtime::Ref<Runtime::WorldText> CounterText() const = 0;
  virtual void SetCounterText(Runtime::Ref<Runtime::WorldText> text) = 0;
};

/// A gate with a signed number, which the runner's shots raise.
class CounterGate : public Gate, public ICounterGate {
 public:
  static void Describe(Runtime::TypeBuilder<CounterGate>& type);

  void OnFirstFrame() override;

  void AddLevel(int count) override;
  void UpdateCorrectGate() override;
  void UpdateText() override;

  Runtime::Ref<Runtime::SceneObject> NegatifeGate() const override { return negatifeGate; }
  void SetNegatifeGate(Runtime::Ref<Runtime::SceneObject> look) override { negatifeGate = look; }
  Runtime::Ref<Runtime::SceneObject> PositiveGate() const override { return positiveGate; }
  void SetPositiveGate(Runtime::Ref<Runtime::SceneObject> look) override { positiveGate = look; }
  Runtime::Ref<Runtime::WorldText> CounterText() const override { return counterText; }
  void SetCounterText(Runtime::Ref<Runtime::WorldText> text) override { counterText = text; }

  // Its sign picks the look. Nothing watches this field, so code that writes it directly has to
  // call UpdateCorrectGate and UpdateText itself.
  int Level = 0;

 private:
  Runtime::Ref<Runtime::SceneObject> negatifeGate;
  Runtime::Ref<Runtime::SceneObject> positiveGate;
  Runtime::Ref<Runtime::WorldText> counterText;
};

}  // namespace Kezmo::Ostrane
