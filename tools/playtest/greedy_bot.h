#pragma once

#include <optional>

#include "tools/playtest/bot.h"

namespace Playtest {

/// A good player. It buys whatever it can, and steers for the best gate, for pick-ups and for
/// enemies, and around whatever blocks the way.
class GreedyBot : public Bot {
 protected:
  bool Browse() override;
  void Steer() override;
  void LetGo() override;

 private:
  /// The finger on the screen.
  struct Drag {
    Runtime::Vector2 position;
    float runnerX = 0;  ///< Where it has taken the runner.
    float wantedX = 0;
    double nextLook = 0;
  };

  std::optional<Drag> drag;
};

}  // namespace Playtest
