/*
 * Records the walker's steps and has a strip mesh generated along them. OnFrame feeds the
 * generator, whose event hands the mesh to the strip.
 */
#include "samples/arena/trail.h"

#include "runtime/graphics/meshes/mesh.h"

namespace Samples {

using namespace Runtime;
using Kezmo::Drawing::Model::KezMeshGeneratorMeshData;

void Trail::Describe(TypeBuilder<Trail>& type) {
  type.Field("walker", &Trail::walker);
  type.Field("generator", &Trail::generator);
  type.Field("strip", &Trail::strip);
  type.Field("footsteps", &Trail::footsteps);
}

void Trail::OnFirstFrame() {
  generator->OnMeshGenerated().Subscribe(this, [this](const KezMeshGeneratorMeshData& data) {
    strip->GetMesh()->SetGeometry(data.Mesh);
  });
  // The first entry is needed at once, as OnFrame reads the last step.
  footsteps->LastPositions = {walker->Position()};
}

void Trail::OnFrame() {
  constexpr float kStepLength = 0.35f;
  constexpr std::size_t kMostSteps = 26;
  std::vector<Vector3>& steps = footsteps->LastPositions;
  // Measured from the last recorded step, so slow movement adds up over frames until it reaches
  // 0.35.
  if (glm::distance(steps.back(), walker->Position()) < kStepLength) return;
  steps.push_back(walker->Position());
  if (steps.size() > kMostSteps) steps.erase(steps.begin());

  std::vector<Vector2> points;
  points.reserve(steps.size());
  // Local to this object, and the narrowing to Vector2 drops z.
  for (const Vector3& step : steps) points.emplace_back(GetTransform().PointToLocal(step));
  generator->Generate(points);
}

}  // namespace Samples
