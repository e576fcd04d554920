#pragma once

#include "runtime/base/errors.h"

namespace Runtime {

struct DrawList;

/// The outside world's screen. A run without one gathers nothing to draw.
class Display {
 public:
  virtual ~Display() = default;

  /// Asked once per frame, before anything is gathered.
  virtual bool WantsFrame() const = 0;
  virtual void Show(const DrawList& list) = 0;
};

/// This machine can't show or draw anything. The message says what to do about it.
class DisplayError : public Error {
 public:
  using Error::Error;
};

}  // namespace Runtime
