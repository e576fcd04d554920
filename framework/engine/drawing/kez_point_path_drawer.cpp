/*
 * Plans a path over the navigation mesh and draws it with two lines, one from the object to its
 * next corner and one through the corners that are left. Create spawns a drawer and Initialize
 * plans the first path; after that OnFrame drops corners as they are passed, replans at intervals,
 * and on arrival emits and destroys the object. Corners are stored backwards, so the next one is
 * the last element, which targetIndex names.
 */
#include "framework/engine/drawing/kez_point_path_drawer.h"

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/world/assets.h"
#include "runtime/world/time.h"
#include "runtime/world/world.h"

namespace Kezmo {

using namespace Runtime;

namespace {

constexpr float kSampleDistance = 5;
constexpr float kPassDistance = 1;
constexpr float kStrayDistance = 5;
constexpr float kArrivalDistance = 2;
constexpr float kAsideCosine = 0.5f;

struct DefaultResource {
  std::string path = "Prefabs/KezPointPathDrawer";
};

Vector3 OnMesh(Vector3 point) {
  const std::optional<NavigationHit> hit = Navigation::NearestPoint(point, kSampleDistance);
  // A point with no mesh within kSampleDistance is used as it is.
  return hit ? hit->position : point;
}

/// Whether the corner after `corner` is the nearer one, or lies in quite another direction.
bool IsLeftBehind(Vector3 from, Vector3 corner, Vector3 following) {
  if (glm::distance(from, corner) > glm::distance(from, following)) return true;
  const Vector3 toCorner = Normalized(corner - from);
  const Vector3 toFollowing = Normalized(following - from);
  // A zero direction has no angle to compare. Standing exactly on the corner counts as having
  // passed it.
  if (toCorner == Vector3() || toFollowing == Vector3()) return from == corner;
  // A cosine below 0.5 means that the directions are more than 60 degrees apart.
  return glm::dot(toCorner, toFollowing) < kAsideCosine;
}

}  // namespace

void KezPointPathDrawer::Describe(TypeBuilder<KezPointPathDrawer>& type) {
  type.Field("fromOffset", &KezPointPathDrawer::fromOffset);
  type.Field("toOffset", &KezPointPathDrawer::toOffset);
  type.Field("targetLine", &KezPointPathDrawer::targetLine);
  type.Field("pathLine", &KezPointPathDrawer::pathLine);
}

const std::string& KezPointPathDrawer::DefaultResourcePath() {
  return Run::Get<DefaultResource>().path;
}

void KezPointPathDrawer::SetDefaultResourcePath(std::string path) {
  Run::Get<DefaultResource>().path = std::move(path);
}

Ref<KezPointPathDrawer> KezPointPathDrawer::Create(Ref<Transform> from, Vector3 to,
                                                   std::string_view resourcePath) {
  const auto original = Resources::Load<KezPointPathDrawer>(resourcePath);
  if (!original) {
    throw ArgumentError("resourcePath",
                        fmt::format("The resources hold no path drawer at \"{}\"", resourcePath));
  }
  const Ref<KezPointPathDrawer> drawer = World::Spawn(original);
  drawer->Initialize(from, to);
  return drawer;
}

void KezPointPathDrawer::Initialize(Ref<Transform> from, Vector3 to) {
  SetFrom(from);
  SetTo(to);
  CreatePath();
}

void KezPointPathDrawer::OnFrame() {
  if (!From()) return;
  const Vector3 from = FromPosition();
  const Vector3 target = TargetPoint();
  targetLine->points = {from, target};

  const bool isPlanningFrame = Time::FrameCount() % updatePathInterval == 0;
  float distance = glm::distance(from, target);
  // As the points run farthest first, targetIndex - 1 is the corner after the next one.
  if (IsOnPathLine(targetIndex - 1)) {
    if (IsLeftBehind(from, target, pathLine->points[targetIndex - 1])) {
      // Zero is below kPassDistance, so the corner is dropped below however far off it is, and the
      // stray test can't trigger a new plan.
      distance = 0;
    } else if (isPlanningFrame) {
      return UpdatePath();
    }
  }
  if (distance < kPassDistance) PassCorner();
  if (distance > kStrayDistance && isPlanningFrame) UpdatePath();

  if (glm::distance(from, ToPosition()) < kArrivalDistance) {
    onReachTarget.EmitGuarded();
    GetObject().Destroy();
  }
}

NavigationPath KezPointPathDrawer::CalcPath() {
  // Kept in a member because TargetPoint falls back on it when no corner is left.
  toSampled = OnMesh(ToPosition());
  return Navigation::FindPath(OnMesh(FromPosition()), toSampled);
}

void KezPointPathDrawer::ApplyPath(const NavigationPath& path) {
  std::vector<Vector3>& points = pathLine->points;
  points.assign(path.corners.rbegin(), path.corners.rend());
  // The corners S, A, B are now B, A, S. Dropping S, the start, leaves A as the next corner at
  // index 1. A lone corner is kept, and an empty path gives index -1.
  if (points.size() >= 2) points.pop_back();
  targetIndex = static_cast<int>(points.size()) - 1;
}

void KezPointPathDrawer::CreatePath() {
  // Must come first, as the target line ends at the corner that this selects.
  ApplyPath(CalcPath());
  CreateToTargetLine();
}

void KezPointPathDrawer::CreateToTargetLine() {
  targetLine->points = {FromPosition(), TargetPoint()};
}

void KezPointPathDrawer::UpdatePath() {
  const NavigationPath path = CalcPath();
  if (path.corners.size() != pathLine->points.size()) ApplyPath(path);
}

bool KezPointPathDrawer::IsOnPathLine(int index) const {
  return index >= 0 && index < std::ssize(pathLine->points);
}

Vector3 KezPointPathDrawer::TargetPoint() const {
  return IsOnPathLine(targetIndex) ? pathLine->points[targetIndex] : toSampled;
}

void KezPointPathDrawer::PassCorner() {
  if (pathLine->points.empty()) return;
  pathLine->points.pop_back();
  // Keeps the index on the last point. It becomes -1 after the final corner, which sends
  // TargetPoint to toSampled.
  --targetIndex;
}

}  // namespace Kezmo
