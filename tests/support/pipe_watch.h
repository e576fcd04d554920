#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace Testing {

/// Lends a pipe a writer, from a thread of its own, whenever something has opened it to read, so
/// that an open that would wait forever for one goes on at once and then reads nothing. The test
/// fails instead of hanging.
class PipeWatch {
 public:
  explicit PipeWatch(std::filesystem::path pipe);
  ~PipeWatch();
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;

  /// How many opens to read it has let go on so far.
  int Readers() const { return readers; }

 private:
  std::atomic<bool> isWatching = true;
  std::atomic<int> readers = 0;
  std::thread watcher;
};

}  // namespace Testing
