#pragma once

#include <vector>

#include "game/events.h"
#include "game/gloves/glove.h"

namespace Runtime {
class WorldText;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class GloveColorHandler;
class StackHandler;

/// The runner's own glove. It starts at the level that the player has bought, and grows by the
/// levels of the carried gloves when they merge.
class BoxGloveLevel : public Glove {
 public:
  static void Describe(Runtime::TypeBuilder<BoxGloveLevel>& type);

  void OnFirstFrame() override;

  /// Notes the level of the glove that is now carried in that slot.
  virtual void AddItem(int slotIndex, int intens);
  /// Forgets that slot's level, and falls back to level 1.
  virtual void RemoveItem(int slotIndex);
  /// Takes over the level of every slot. The look follows when the gloves have arrived.
  virtual void MergeItems();

  /// Brings the label and the look up to date.
  virtual void SetText();
  /// With `isStart`, it first goes back to the bought level.
  virtual void SetText(bool isStart);
  virtual void SetLevel(const UpgradeSystemEvents::OnGetLevelStartValue& ev);

 protected:
  virtual void RegisterEventHandlers();

 private:
  void TakeStartLevel();
  void ShowLevel();

  Runtime::Ref<GloveColorHandler> gloveColorHandle;
  Runtime::Ref<StackHandler> stackHandler;
  Runtime::Ref<Runtime::WorldText> characterLevelText;

  std::vector<int> slotLevels;
};

}  // namespace Kezmo::Ostrane
