#pragma once

#include <cstddef>

namespace Runtime {

/// The limits of one request. Passing either fails it.
struct WebOptions {
  float timeout = 30;                 ///< Real seconds for all of it, redirects included.
  std::size_t largestBody = 8 << 20;  ///< In bytes.
};

}  // namespace Runtime
