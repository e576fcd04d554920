#pragma once

#include <cstdint>

#include "runtime/base/random.h"
#include "tools/playtest/bot.h"

namespace Playtest {

/// A player who taps and drags anywhere at all, and now and then on play and next.
class RandomBot : public Bot {
 public:
  explicit RandomBot(std::uint64_t seed) : random(seed) {}

 protected:
  bool Browse() override;
  void Steer() override;
  void LetGo() override;

 private:
  Runtime::Vector2 AnyPoint();
  void Press();

  Runtime::RandomGenerator random;
  Runtime::Vector2 position;
  bool isDown = false;
};

}  // namespace Playtest
