#pragma once

#include <fstream>
#include <iostream>

namespace Bench {

// What a launched program tells the benchmark that started it.
inline void ReportFrameShown() { std::cout << "Shown" << std::endl; }
inline void ReportMemory() { std::cout << std::ifstream("/proc/self/status").rdbuf(); }

}  // namespace Bench
