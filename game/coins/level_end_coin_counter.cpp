/*
 * Keeps a running total of the coins announced on the bus and rewrites the label after each
 * announcement.
 */
#include "game/coins/level_end_coin_counter.h"

#include "runtime/ui/label.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void LevelEndCoinCounter::Describe(TypeBuilder<LevelEndCoinCounter>& type) {
  type.Field("currentCoin", &LevelEndCoinCounter::currentCoin);
}

void LevelEndCoinCounter::OnFirstFrame() {
  currentCoin = 0;
  KezMessageBus::OnEvent<CoinSystemEvents::AddCoin>().Subscribe(
      this, [this](const auto& added) { CoinCounter(added); });
}

// `added` carries an amount, not a total: 2 and then 5 show as 7.
void LevelEndCoinCounter::CoinCounter(const CoinSystemEvents::AddCoin& added) {
  currentCoin += added.coinCount;
  Find<Label>()->SetText(std::to_string(currentCoin));
}

}  // namespace Kezmo::Ostrane
