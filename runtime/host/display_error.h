#pragma once

#include "runtime/base/errors.h"

namespace Runtime {

/// This machine can't show or draw anything. The message says what to do about it.
class DisplayError : public Error {
 public:
  using Error::Error;
};

}  // namespace Runtime
