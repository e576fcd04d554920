#pragma once

#include <string_view>

#include "runtime/world/application.h"
#include "tests/support/temporary_folder.h"

namespace Bench {

/// A started Application on the shipped content and a data folder of its own.
class ScratchRun {
 public:
  /// With no scene named, the world stays empty.
  explicit ScratchRun(std::string_view scene = {});

  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) application.Step(1.0f / 60);
  }

 private:
  Testing::TemporaryFolder folder;
  Runtime::Application application;
};

}  // namespace Bench
