#pragma once

#include "framework/engine/views/kez_boot_view.h"
#include "kit/views/khc_levels_view.h"
#include "runtime/flow/script.h"
#include "runtime/ui/label.h"

namespace Samples {

/// Lifts the boot view after a while, fills the carousel, and covers it again when a level is
/// opened.
class LevelMenu : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<LevelMenu>& type);

  void OnFirstFrame() override;

 private:
  void ShowLevels();
  void Open(int level);

  Runtime::Ref<Kezmo::Presentation::View::KezBootView> boot;
  float bootSeconds = 2;
  Runtime::Ref<Kezmo::HyperCasual::Presentation::View::KhcLevelsView> levels;
  int levelCount = 0;
  int lastUnlocked = 0;  ///< Counted from 0.
  Runtime::Ref<Kezmo::Presentation::View::KezBaseView>
      leaving;  ///< Showing it starts the timed load.
  Runtime::Ref<Runtime::Label> leavingTitle;
};

}  // namespace Samples
