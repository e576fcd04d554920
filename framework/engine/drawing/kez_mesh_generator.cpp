/*
 * Merges points into straight runs by comparing slopes, gives each run a box of eight vertices,
 * and numbers the triangles box by box in the same order. Generate joins these steps and emits the
 * result. The rough face has random depths, so the same points give a slightly different mesh each
 * time.
 */
#include "framework/engine/drawing/kez_mesh_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/base/errors.h"
#include "runtime/base/random.h"

namespace Kezmo::Drawing {

using namespace Runtime;

namespace {

constexpr float kSlopeTolerance = 0.1f;
constexpr float kWidth = 0.1f;
constexpr float kFlatDepth = 0.75f;
constexpr float kLeastRoughDepth = 0.95f;
constexpr float kGreatestRoughDepth = 1;

constexpr int kBoxVertexCount = 8;
// Corners 0 to 3 are the rough face and 4 to 7 the flat one, each in the order in which AddBox
// adds them: start, beside the start, beside the end, end. The two must change together.
constexpr int kBoxTriangles[] = {
    4, 5, 6, 4, 6, 7,  // The flat face.
    2, 1, 0, 3, 2, 0,  // The rough face.
    6, 2, 3, 7, 6, 3,  // The end.
    1, 5, 4, 0, 1, 4,  // The start.
    5, 1, 2, 6, 5, 2,  // The outer side.
    3, 0, 4, 3, 4, 7,  // The side along the line.
};

float Slope(Vector2 from, Vector2 to) {
  if (to.x == from.x) return std::numeric_limits<float>::infinity();
  return (to.y - from.y) / (to.x - from.x);
}

bool AreAlike(float slope, float other) {
  // Two vertical runs need the ==, as infinity minus infinity is NaN and fails the other test.
  return slope == other || std::abs(slope - other) < kSlopeTolerance;
}

Vector2 SidePoint(Vector2 start, Vector2 end) {
  const Vector3 along = Normalized({end - start, 0});
  // A quarter turn to the left: for a line from (0, 0) to (2, 0) the side point is (0, 0.1).
  return start + kWidth * Vector2(-along.y, along.x);
}

void AddBox(std::vector<Vector3>& vertices, Vector2 start, Vector2 end) {
  const Vector2 side = SidePoint(start, end);
  const Vector2 corners[] = {start, side, side + (end - start), end};
  for (const Vector2& corner : corners) {
    vertices.emplace_back(corner, Random::Range(kLeastRoughDepth, kGreatestRoughDepth));
  }
  for (const Vector2& corner : corners) vertices.emplace_back(corner, kFlatDepth);
}

std::vector<Vector3> BoxesAlong(std::span<const Vector2> points) {
  std::vector<Vector3> vertices;
  std::size_t start = 0;
  float runSlope = Slope(points[0], points[1]);
  for (std::size_t next = 2; next < points.size(); ++next) {
    // Measured from the start of the run. With (0, 0), (1, 0), (2, 0), (3, 1) the last slope is
    // 1/3 against 0, so one box ends at (2, 0) and the next run starts there.
    const float slope = Slope(points[start], points[next]);
    if (AreAlike(slope, runSlope)) continue;
    AddBox(vertices, points[start], points[next - 1]);
    start = next - 1;
    runSlope = slope;
  }
  // The last run is still open when the loop ends; two points alone get their one box here.
  AddBox(vertices, points[start], points.back());
  return vertices;
}

std::vector<int> TrianglesOfBoxes(int vertexCount) {
  std::vector<int> triangles;
  for (int first = 0; first < vertexCount; first += kBoxVertexCount) {
    for (const int corner : kBoxTriangles) triangles.push_back(first + corner);
  }
  return triangles;
}

}  // namespace

void KezMeshGenerator::Generate(std::span<const Vector2> points) {
  if (points.size() < 2) throw ArgumentError("points", "A strip needs at least two points");
  Model::KezMeshGeneratorMeshData data;
  data.Mesh.vertices = BoxesAlong(points);
  data.Mesh.triangles = TrianglesOfBoxes(static_cast<int>(data.Mesh.vertices.size()));
  data.RightMostPoint = std::ranges::max(points, {}, [](Vector2 point) { return point.x; }).x;
  onMeshGenerated.Emit(data);
}

}  // namespace Kezmo::Drawing
