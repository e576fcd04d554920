/*
 * Advances the fire in passes on a worker thread, which Update wakes. In a pass, hot cells hit the
 * flammable ones around them and add smoke there, smoke evens out between neighbours, border cells
 * shed some of it, and each mesh gets its burnt share. The processed flags limit a cell to one hit
 * per pass, and are cleared once it ends.
 */
#include "framework/fire/kez_fire_spreader.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "runtime/base/errors.h"

namespace Kezmo::Systems::FireSystem {

using namespace Runtime;

namespace {

constexpr float kSpreadsBelow = 5;
constexpr float kHottest = -30;  ///< From here down, hits leave the hit points alone.

}  // namespace

// Members are set up in the order of their declaration, so processed can take its size from the
// grid member. The grid must have all its cells by now, as the flags don't grow with it.
KezFireSpreader::KezFireSpreader(std::shared_ptr<KezGridInfo> sharedGrid, RandomGenerator random)
    : grid(std::move(sharedGrid)), random(random), processed(grid->CellCount()) {}

void KezFireSpreader::Start() {
  bgWorker.emplace([this](std::stop_token) {
    SpreadFire();
    ClearProcessedIndexes();
  });
}

void KezFireSpreader::Update(Vector3 /*wind*/, float /*deltaTime*/) {
  if (bgWorker) bgWorker->Wake();
}

void KezFireSpreader::Stop() {
  if (bgWorker) bgWorker->RequestStop();
}

void KezFireSpreader::SpreadFire() {
  const std::span hitPoints(grid->HitPoint);
  const std::span smokes(grid->Smoke);
  bool isExtinguished = true;
  // Cells change in place, so one that a lower index has just brought below 5 spreads in this same
  // pass.
  for (int index = 0; index < std::ssize(hitPoints); ++index) {
    // What a cell shares is the smoke that it had before it hit itself.
    const float smoke = smokes[index];
    // Spreading starts above 0: a cell at 4 heats others without showing a flame, and keeps the
    // fire from counting as extinguished.
    if (hitPoints[index] < kSpreadsBelow) {
      isExtinguished = false;
      HitAround(index);
    }
    if (smoke > 0) ShareSmoke(index, smoke);
  }
  IsFireExtinguished = isExtinguished;

  ShedBorderSmoke();
  UpdateBurnAmounts();
}

void KezFireSpreader::ApplySpread(int newIndex, float hitPoint) {
  // Update works on the present value, since the main thread may cool or ignite the cell
  // meanwhile. A hit of 1 takes -29.9 to -30.9, and further hits then leave it there.
  grid->HitPoint[newIndex].Update(
      [hitPoint](float now) { return now > kHottest ? now - hitPoint : now; });
  auto& lifeTime = grid->LifeTime[newIndex];
  if (lifeTime > 0) lifeTime = std::clamp(lifeTime - hitPoint, 0.0f, KezGridInfo::kFullLifeTime);
  processed[newIndex] = true;
}

void KezFireSpreader::EmitSmoke(int /*emitterIndex*/, int emitableIndex) {
  auto& smoke = grid->Smoke[emitableIndex];
  smoke = smoke + EmitAmount;
}

void KezFireSpreader::ClearProcessedIndexes() { processed.assign(processed.size(), false); }

void KezFireSpreader::HitAround(int index) {
  grid->ForEachAround(index, 1, [&](int neighbour, Vector3Int) {
    if (!grid->Flammable[neighbour] || processed[neighbour]) return;
    // With a HitDelta of 0.4, a draw of 150 takes 0.4 * 150 / 100 = 0.6 hit points.
    ApplySpread(neighbour, HitDelta * static_cast<float>(random.Range(0, 300)) / 100);
    EmitSmoke(index, neighbour);
  });
}

void KezFireSpreader::ShareSmoke(int index, float smoke) {
  const std::span smokes(grid->Smoke);
  const auto isFlammable = grid->Flammable.cbegin();
  std::array<int, 27> group;
  group[0] = index;
  int count = 1;
  float sum = smoke;
  grid->ForEachAround(index, 1, [&](int neighbour, Vector3Int) {
    if (neighbour == index || isFlammable[neighbour]) return;
    group[count++] = neighbour;
    sum += smokes[neighbour];
  });
  if (count == 1) return;

  // A smoke of 1 with three empty neighbours leaves 0.25 in each of the four.
  const float mean = sum / static_cast<float>(count);
  for (const int member : std::span(group).first(count)) smokes[member] = mean;
}

void KezFireSpreader::ShedBorderSmoke() {
  for (const int index : grid->BorderIndexes) {
    const float smoke = grid->Smoke[index];
    if (smoke <= KezGridInfo::SmokeEmitTreshold) continue;
    grid->Smoke[index] = smoke - EmitAmount;
    // The creator clears this when it shows the puff; passes that come before that merge into one.
    grid->BorderEmit[index] = true;
  }
}

void KezFireSpreader::UpdateBurnAmounts() {
  for (const auto& [mesh, cells] : grid->MeshToNodeMapping()) {
    // The index comes from the grid's mapping, and unchecked it could write outside the burn
    // amounts.
    if (mesh < 0 || mesh >= std::ssize(grid->MeshBurnAmount)) {
      throw IndexOutOfRangeError("The fire grid has a mesh without a burn amount");
    }
    double left = 0;
    for (const int index : cells) left += grid->LifeTime[index];
    const double whole = static_cast<double>(cells.size()) * KezGridInfo::kFullLifeTime;
    // With one of two cells burnt out and the other whole, half is left and the amount is 0.5.
    grid->MeshBurnAmount[mesh] = static_cast<float>(1 - left / whole);
  }
}

}  // namespace Kezmo::Systems::FireSystem
