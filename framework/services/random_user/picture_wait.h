#pragma once

namespace Kezmo::RandomUserApi {

/// Seconds of game time between two pictures of a source.
inline constexpr float kDefaultWait = 0.25f;
/// Given for that wait, it has the next turn start within the same frame.
inline constexpr float kNoWait = -1;

}  // namespace Kezmo::RandomUserApi
