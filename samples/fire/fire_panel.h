#pragma once

#include <string>

#include "framework/fire/kez_fire_creator.h"
#include "runtime/ui/button.h"
#include "runtime/ui/label.h"

namespace Samples {

/// Shows and logs how a fire is doing. One button starts the scene anew; the other shows and hides
/// the fire's grid, together with a probe that logs the damage.
class FirePanel : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<FirePanel>& type);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  std::string State() const;
  void SetInspecting(bool on);

  Runtime::Ref<Kezmo::Systems::FireSystem::KezFireCreator> fire;
  Runtime::Ref<Runtime::Label> status;
  Runtime::Ref<Runtime::Button> rebuildButton;
  Runtime::Ref<Runtime::Button> inspectButton;
  Runtime::Ref<Runtime::SceneObject> damageProbe;
  bool isInspecting = false;
};

}  // namespace Samples
