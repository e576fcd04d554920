/*
 * Finds the cells of a triangle by taking a fixed pattern of points across it and cutting each
 * point's coordinates down to whole numbers. Fill first tries two shortcuts, a box whose cells are
 * all filled and a triangle seen before, and only then samples. Mark runs at most once per cell in
 * each filler, so new cells are listed in the order of first contact.
 */
#include "framework/fire/model/mesh_filler.h"

#include <algorithm>
#include <span>

#include "runtime/base/errors.h"

namespace Kezmo::Systems::FireSystem::Model {

using namespace Runtime;

namespace {

// Below 1, so that points fall short of the corners: three corners at 7 give 6.93, hence cell 6.
constexpr float kWeightSum = 0.99f;
constexpr float kWeightStep = 0.01f;
// The 100 values of `first` leave 100, 99 and so on down to 1 values of `second`. The count is
// asserted below because the repeated steps add up float rounding.
constexpr int kSampleCount = 5050;
/// A whole number of vector registers, which lets the compiler work on several samples at once.
constexpr int kPaddedCount = 5056;

/// What each corner of a triangle counts for in each sample.
struct Weights {
  constexpr Weights() {
    for (float first = 0; first <= kWeightSum; first += kWeightStep) {
      for (float second = 0; first + second <= kWeightSum; second += kWeightStep, ++count) {
        a[count] = first;
        b[count] = second;
        c[count] = kWeightSum - first - second;
      }
    }
  }

  float a[kPaddedCount]{};
  float b[kPaddedCount]{};
  float c[kPaddedCount]{};
  int count = 0;
};

constexpr Weights kWeights;
static_assert(kWeights.count == kSampleCount);

bool IsInside(Vector3 corner, const KezGridInfo& grid) {
  return glm::all(glm::greaterThanEqual(corner, Vector3(0))) &&
         glm::all(glm::lessThan(corner, Vector3(grid.Lengths())));
}

}  // namespace

// `earlierCells` copies what is already listed for this mesh. `isFilled` starts blank, so those
// cells can be marked again, but Mark doesn't list them again.
MeshFiller::MeshFiller(KezGridInfo& grid, int mesh)
    : grid(grid), cells(grid.CellsOfMesh(mesh)), earlierCells(cells), isFilled(grid.CellCount()) {}

void MeshFiller::Fill(Vector3 a, Vector3 b, Vector3 c) {
  if (!IsInside(a, grid) || !IsInside(b, grid) || !IsInside(c, grid)) {
    throw ArgumentOutOfRangeError("a, b, c", "A triangle reaches out of the fire grid");
  }
  if (HasFilledAllWithin(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) return;
  if (!filledTriangles.insert({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z}).second) return;

  int sampled[kPaddedCount];
  for (int sample = 0; sample < kPaddedCount; ++sample) {
    const auto along = [sample](float atA, float atB, float atC) {
      return static_cast<int>(atA * kWeights.a[sample] + atB * kWeights.b[sample] +
                              atC * kWeights.c[sample]);
    };
    sampled[sample] =
        grid.IndexOf(along(a.x, b.x, c.x), along(a.y, b.y, c.y), along(a.z, b.z, c.z));
  }

  const Vector3Int cellOfA(a);
  const int source = grid.IndexOf(cellOfA.x, cellOfA.y, cellOfA.z);
  // The samples after kSampleCount are padding with zero weights; they give cell 0, which they
  // must not mark.
  for (const int index : std::span(sampled).first(kSampleCount)) {
    if (!isFilled[index]) [[unlikely]]
      Mark(index, source);
  }
}

/// Whether no triangle with its corners in that box can fill anything new.
bool MeshFiller::HasFilledAllWithin(Vector3 min, Vector3 max) const {
  // Samples lie between 0.99 times the smallest and 0.99 times the largest corner, give or take
  // float rounding: corners from 4 to 10 need cells 3 to 9 filled.
  const Vector3 rounding = max * 1e-5f;
  const Vector3Int from = glm::max(Vector3Int(min * kWeightSum - rounding), 0);
  const Vector3Int to(max * kWeightSum + rounding);
  for (int z = from.z; z <= to.z; ++z) {
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        if (!isFilled[grid.IndexOf(x, y, z)]) return false;
      }
    }
  }
  return true;
}

void MeshFiller::Mark(int index, int source) {
  grid.HitPoint[index] = grid.HitPoint[source];
  grid.LifeTime[index] = grid.LifeTime[source];
  grid.Smoke[index] = 0;
  grid.Flammable[index] = true;
  grid.FireSpreaded[index] = false;
  isFilled[index] = true;
  if (std::ranges::find(earlierCells, index) == earlierCells.end()) cells.push_back(index);
}

}  // namespace Kezmo::Systems::FireSystem::Model
