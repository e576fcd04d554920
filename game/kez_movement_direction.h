#pragma once

#include <ranges>
#include <vector>

#include "runtime/base/math.h"
#include "runtime/world/asset.h"

namespace Kezmo::Data::Model {

/// A direction of flight, or the scale that mirrors a muzzle's shots. It need not be of length 1.
class KezMovementDirection : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<KezMovementDirection>& type);

  virtual Runtime::Vector3 Value() const { return value; }
  virtual void SetValue(Runtime::Vector3 newValue) { value = newValue; }

 private:
  Runtime::Vector3 value;
};

/// A lazily filtered list of the directions in the resources.
using MovementDirections = std::ranges::filter_view<
    std::ranges::owning_view<std::vector<Runtime::Ref<KezMovementDirection>>>,
    bool (*)(const Runtime::Ref<KezMovementDirection>&)>;

/// Those whose names begin with "Kez".
MovementDirections LoadFlightDirections();
/// All the others.
MovementDirections LoadMuzzleDirections();

}  // namespace Kezmo::Data::Model
