#include "runtime/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Runtime {

void ForEachInParallel(int count, const std::function<void(int)>& work) {
  // For jobs of a few milliseconds, further threads cost as much to start as they save.
  constexpr unsigned kMostThreads = 4;
  std::atomic<int> next = 0;
  const auto serve = [&] {
    for (int index = next++; index < count; index = next++) work(index);
  };

  std::vector<std::jthread> others(
      std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1);
  for (std::jthread& other : others) other = std::jthread(serve);
  serve();
}

}  // namespace Runtime
