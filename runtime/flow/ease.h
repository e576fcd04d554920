#pragma once

namespace Runtime {

/// How a motion gathers and loses speed. Each curve comes as In, Out and InOut, in that order.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far a motion has come after `progress` of its time. Exactly 0 up to 0, and 1 from 1 on.
float Eased(Ease ease, float progress);

}  // namespace Runtime
