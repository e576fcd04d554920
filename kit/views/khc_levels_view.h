#pragma once

#include <functional>
#include <vector>

#include "runtime/flow/script.h"
#include "runtime/ui/button.h"
#include "runtime/ui/carousel.h"
#include "runtime/ui/label.h"

namespace Kezmo::HyperCasual::Presentation::View {

/// One level in a KhcLevelsView.
class KhcLevelView : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLevelView>& type);

  /// Makes the click of its button call `onOpen`.
  void Initialize(std::function<void()> onOpen = {});

  /// Counted from 0. The label counts from 1.
  int Value() const { return value; }
  void SetValue(int level);

  void Lock() { btn->interactable = false; }
  void UnLock() { btn->interactable = true; }
  /// As a press would, so not while it is locked.
  void Open() { btn->Click(); }

 private:
  Runtime::Ref<Runtime::Label> txtValue;
  Runtime::Ref<Runtime::Button> btn;
  int value = 0;
};

/// A carousel in which the player picks a level. Levels are counted from 0.
class KhcLevelsView : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLevelsView>& type);

  /// Adds an item for each level, and a moment later moves to the highest that is unlocked.
  void Initialize(int unlockedMaxLevelIndex, int levelCount,
                  std::function<void(int level)> onOpenLevel = {});

  int LevelCount = 0;
  int UnlockedMaxLevelIndex = 0;
  std::vector<Runtime::Ref<KhcLevelView>> Levels;

 private:
  Runtime::Routine MoveToUnlockedLevel();

  Runtime::Ref<Runtime::SceneObject> prefabLevelView;
  Runtime::Ref<Runtime::Carousel> scrollSnap;
  Runtime::Ref<Runtime::Button> btnOpenLevel;  ///< Opens the level in the middle. Optional.
};

}  // namespace Kezmo::HyperCasual::Presentation::View
