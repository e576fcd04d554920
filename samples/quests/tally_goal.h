#pragma once

#include "framework/meta/quests/kez_goal.h"

namespace Samples {

/// Counts deeds, from when its quest comes to it until there are enough.
class TallyGoal : public Kezmo::Quest::Goal::KezGoal {
 public:
  void Construct(const Kezmo::Dependencies& deps) override;
  void Complete() override;
  /// Back to nothing done.
  void Reset() override;

  bool IsCounting() const { return isCounting; }
  void Count();

 private:
  bool isCounting = false;
};

}  // namespace Samples
