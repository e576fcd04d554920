#pragma once

#include <vector>

#include "runtime/flow/script.h"
#include "runtime/ui/image.h"

namespace Samples {

/// Seats one avatar after another, from the local picture source on its object, until all are
/// taken.
class FanRow : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<FanRow>& type);

  void OnFirstFrame() override;

 private:
  std::vector<Runtime::Ref<Runtime::Image>> seats;  ///< Scaled to nothing while they are empty.
  std::size_t takenCount = 0;
};

}  // namespace Samples
