#include "tests/support/pipe_watch.h"

#include <fcntl.h>
#include <unistd.h>

namespace Testing {

PipeWatch::PipeWatch(std::filesystem::path pipe)
    : watcher([this, pipe = std::move(pipe)] {
        while (isWatching) {
          // The writing end opens without waiting only while something holds the reading end.
          if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              writer >= 0) {
            ++readers;
            close(writer);
          }
          std::this_thread::yield();
        }
      }) {}

PipeWatch::~PipeWatch() {
  isWatching = false;
  watcher.join();
}

}  // namespace Testing
