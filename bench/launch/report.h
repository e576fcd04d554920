#pragma once

#include <fstream>
#include <iostream>

namespace Bench {

/// Tells the benchmark that started this program that its frame is on screen, and what memory that
/// took.
inline void ReportFrameShown() {
  std::cout << std::ifstream("/proc/self/status").rdbuf() << std::flush;
}

}  // namespace Bench
