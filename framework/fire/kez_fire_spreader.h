#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/fire/model/kez_grid_info.h"
#include "runtime/base/random.h"
#include "runtime/flow/worker.h"

namespace Kezmo::Systems::FireSystem {

using Model::KezGridInfo;

/// Spreads fire and smoke over a complete grid, one pass per Update, on a thread of its own. The
/// main thread may ignite, cool and read cells at any time.
class KezFireSpreader {
 public:
  static constexpr float EmitAmount = 0.25f;  ///< Smoke per hit, and what a border cell sheds.

  explicit KezFireSpreader(std::shared_ptr<KezGridInfo> grid,
                           Runtime::RandomGenerator random = Runtime::Random::NewGenerator());

  void Start();
  /// Asks for a pass, and does not wait for it. Neither argument has a bearing on the fire.
  void Update(Runtime::Vector3 wind, float deltaTime);
  /// Lets the pass under way, if any, be the last.
  void Stop();
  /// Stops, and waits for the thread to end. So does the destructor.
  void Dispose() { bgWorker.reset(); }
  bool IsRunning() const { return bgWorker && bgWorker->IsRunning(); }

  /// One pass. Like the next three, it is the worker's alone once that is started.
  void SpreadFire();
  void ApplySpread(int newIndex, float hitPoint);
  void EmitSmoke(int emitterIndex, int emitableIndex);
  /// Lets every cell be hit again.
  void ClearProcessedIndexes();

  float HitDelta = 0.5f;  ///< A hit takes up to three times this. Set it before Start.
  Model::Relaxed<bool> IsFireExtinguished;  ///< The last pass met no burning cell.

 private:
  void HitAround(int index);
  void ShareSmoke(int index, float smoke);
  void ShedBorderSmoke();
  void UpdateBurnAmounts();

  const std::shared_ptr<KezGridInfo> grid;
  Runtime::RandomGenerator random;
  std::vector<bool> processed;
  std::optional<Runtime::Worker> bgWorker;  ///< Last, so that it ends before the rest goes.
};

}  // namespace Kezmo::Systems::FireSystem
