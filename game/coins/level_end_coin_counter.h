#pragma once

#include "game/events.h"
#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// Shows on its object's label the coins won since it was last disabled. It also counts while it is
/// hidden.
class LevelEndCoinCounter : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<LevelEndCoinCounter>& type);

  void OnFirstFrame() override;
  void OnDisable() override { currentCoin = 0; }

  virtual void CoinCounter(const CoinSystemEvents::AddCoin& added);

 private:
  int currentCoin = 0;
};

}  // namespace Kezmo::Ostrane
