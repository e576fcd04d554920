#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Playtest {

class Bot;
class Session;

/// How things stood at the moment a level was won.
struct LevelResult {
  std::string ToJson() const;

  std::string scene;
  std::int64_t shown = 0;  ///< The level number on the screen.
  double seconds = 0;      ///< From pressing play.
  int coins = 0;           ///< The balance.
  int glove = 0;
  int cube = -1;  ///< The end cube that stopped the run.
};

/// Lets the bot play until it has won the level and moved on to the next. When that takes more than
/// three minutes of game time, it logs an error and gives nothing. At `until` seconds of the
/// session it stops without an error, giving the level only if it was won.
std::optional<LevelResult> PlayLevel(Session& session, Bot& bot,
                                     double until = std::numeric_limits<double>::infinity());

}  // namespace Playtest
