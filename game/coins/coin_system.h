#pragma once

#include <cstdint>

#include "game/events.h"
#include "game/scene_singleton.h"

namespace Runtime {
class Label;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class ICoinSystem {
 public:
  virtual ~ICoinSystem() = default;

  virtual void AddCoin(const CoinSystemEvents::AddCoin& added) = 0;
  /// Takes the coins even when there are not enough.
  virtual void DecraseCoin(const CoinSystemEvents::DecreaseCoin& taken) = 0;
  /// Answers in the request, and pays when it asks for that and the balance is enough.
  virtual void SetUpgradeAvaiableValue(CoinSystemEvents::SetUpgradeAvaiableValue& request) = 0;
};

/// The player's coins. The balance lives in the preferences, and stops at the limits of an int.
class CoinSystem : public KezSceneSingletonBase<CoinSystem>, public ICoinSystem {
 public:
  static void Describe(Runtime::TypeBuilder<CoinSystem>& type);

  void OnFirstFrame() override;

  int CurrentCoin() const;
  void SetCurrentCoin(int balance);

  void AddCoin(int count);
  void AddCoin(const CoinSystemEvents::AddCoin& added) override;
  void DecraseCoin(const CoinSystemEvents::DecreaseCoin& taken) override;
  void SetUpgradeAvaiableValue(CoinSystemEvents::SetUpgradeAvaiableValue& request) override;

 protected:
  virtual void RegisterEventHandlers();

 private:
  void ChangeBalance(std::int64_t change);
  void ShowBalance();

  Runtime::Ref<Runtime::Label> countText;  ///< Optional.
};

}  // namespace Kezmo::Ostrane
