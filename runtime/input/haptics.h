#pragma once

#include "runtime/base/run.h"

namespace Runtime {

enum class HapticKind {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

/// The device's vibration motor: a piece of the outside world.
class Vibrator {
 public:
  virtual ~Vibrator() = default;
  /// Returns at once. It is never asked for HapticKind::None.
  virtual void Play(HapticKind kind) = 0;
};

namespace Haptics {

/// Does nothing on a device without a vibrator.
inline void Play(HapticKind kind) {
  Vibrator* vibrator = Run::Find<Vibrator>();
  if (vibrator && kind != HapticKind::None) vibrator->Play(kind);
}

}  // namespace Haptics
}  // namespace Runtime
