/*
 * Keeps the coin balance in the preferences and the label in step with it. Bus events lead to
 * AddCoin, DecraseCoin or SetUpgradeAvaiableValue, and changes made through them pass through
 * ChangeBalance, which limits the result, stores it and refreshes the label. No copy of the
 * balance is held here: CurrentCoin reads the preferences each time.
 */
#include "game/coins/coin_system.h"

#include <algorithm>
#include <limits>

#include "runtime/storage/preferences.h"
#include "runtime/ui/label.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

constexpr char kKey[] = "CurrentCoin";

}  // namespace

void CoinSystem::Describe(TypeBuilder<CoinSystem>& type) {
  type.Base<KezSceneSingletonBase>();
  type.Field("countText", &CoinSystem::countText);
}

void CoinSystem::OnFirstFrame() {
  ShowBalance();
  RegisterEventHandlers();
}

int CoinSystem::CurrentCoin() const { return Preferences::GetInt(kKey); }

// Leaves the label as it is; ChangeBalance refreshes it after this call.
void CoinSystem::SetCurrentCoin(int balance) {
  Preferences::MergeBy(kKey, MergeRules::AddChanges);
  Preferences::SetInt(kKey, balance);
}

void CoinSystem::AddCoin(int count) { ChangeBalance(count); }

void CoinSystem::AddCoin(const CoinSystemEvents::AddCoin& added) { ChangeBalance(added.coinCount); }

void CoinSystem::DecraseCoin(const CoinSystemEvents::DecreaseCoin& taken) {
  // Widened before the sign changes, because negating the lowest int would overflow.
  ChangeBalance(-std::int64_t{taken.coinCount});
}

// With 50 coins and a price of 50, the request is upgradable, and DoUpgrade brings the balance to
// 0. With 49 it is refused and nothing is taken. The answer describes the balance before payment.
void CoinSystem::SetUpgradeAvaiableValue(CoinSystemEvents::SetUpgradeAvaiableValue& request) {
  request.IsUpgradable = CurrentCoin() >= request.CoinCount;
  if (!request.IsUpgradable) return;
  if (request.DoUpgrade) DecraseCoin({.coinCount = request.CoinCount});
  ShowBalance();
}

void CoinSystem::RegisterEventHandlers() {
  KezMessageBus::OnEvent<CoinSystemEvents::AddCoin>().Subscribe(
      this, [this](const auto& added) { AddCoin(added); });
  KezMessageBus::OnEvent<CoinSystemEvents::DecreaseCoin>().Subscribe(
      this, [this](const auto& taken) { DecraseCoin(taken); });
  // Taken by non-const reference, since the answer is written into the publisher's request.
  KezMessageBus::OnEvent<CoinSystemEvents::SetUpgradeAvaiableValue>().Subscribe(
      this, [this](auto& request) { SetUpgradeAvaiableValue(request); });
}

// Adds in 64 bits and then clamps: 2147483000 plus 1000 stops at 2147483647 instead of
// overflowing. The balance may go below zero, as when 25 is taken from 10 and -15 remains.
void CoinSystem::ChangeBalance(std::int64_t change) {
  using Limits = std::numeric_limits<int>;
  const auto balance =
      std::clamp<std::int64_t>(CurrentCoin() + change, Limits::min(), Limits::max());
  SetCurrentCoin(static_cast<int>(balance));
  ShowBalance();
}

void CoinSystem::ShowBalance() {
  if (countText) countText->SetText(std::to_string(CurrentCoin()));
}

}  // namespace Kezmo::Ostrane
