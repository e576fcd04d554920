#pragma once

#include <vector>

#include "runtime/animation/clip.h"

namespace Runtime {

/// Clips along one parameter, such as a walk and a run by speed. The two on either side of the
/// parameter are blended, and keep in step however long each is.
class LinearMixer : public Asset {
 public:
  struct Entry {
    static void Describe(TypeBuilder<Entry>& type);

    Ref<Clip> clip;
    float at = 0;  ///< The parameter at which this clip plays alone.
  };

  static void Describe(TypeBuilder<LinearMixer>& type);
  void OnValidate() override;

  std::vector<Entry> clips;  ///< At least one, in rising order.
  float parameter = 0;       ///< What a new play starts with.
};

}  // namespace Runtime
