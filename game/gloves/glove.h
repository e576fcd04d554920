#pragma once

#include <string>
#include <vector>

#include "runtime/flow/script.h"

namespace Runtime {
class MeshRenderer;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// A glove with a level: the runner's own, or one that waits on the track. The level decides its
/// label and its look, not the damage of a shot.
class Glove : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<Glove>& type);

  int Level = 0;
  std::vector<Runtime::Ref<Runtime::MeshRenderer>> meshList;  ///< These wear the level's material.

 protected:
  /// Such as "12lvl".
  std::string LevelLabel() const;
};

}  // namespace Kezmo::Ostrane
