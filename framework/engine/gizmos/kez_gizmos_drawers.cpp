#include "framework/engine/gizmos/kez_gizmos_drawers.h"

#include "runtime/graphics/debug_shapes.h"

namespace Kezmo::Gizmos {

using namespace Runtime;

namespace {

constexpr Vector3 kFarUp{0, 1000, 0};

}  // namespace

void KezBoxColliderBoundsCenterGizmos::Describe(
    TypeBuilder<KezBoxColliderBoundsCenterGizmos>& type) {
  type.Base<KezGizmosDrawerBase>();
  type.Field("color", &KezBoxColliderBoundsCenterGizmos::Color);
  type.Field("boxCollider", &KezBoxColliderBoundsCenterGizmos::BoxCollider);
}

void KezBoxColliderBoundsCenterGizmos::OnGizmos() {
  if (!BoxCollider) return;
  const Vector3 center = GetTransform().PointToWorld(BoxCollider->Center());
  DebugShapes::Line(center - kFarUp, center + kFarUp, Color);
}

void KezLastPositionsLineGizmosDrawer::Describe(
    TypeBuilder<KezLastPositionsLineGizmosDrawer>& type) {
  type.Base<KezGizmosDrawerBase>();
  type.Field("color", &KezLastPositionsLineGizmosDrawer::Color);
}

void KezLastPositionsLineGizmosDrawer::OnGizmos() {
  for (std::size_t next = 1; next < LastPositions.size(); ++next) {
    DebugShapes::Line(LastPositions[next - 1], LastPositions[next], Color);
  }
}

void KezLineDrawerOnPositionsGizmos::Describe(TypeBuilder<KezLineDrawerOnPositionsGizmos>& type) {
  type.Base<KezGizmosDrawerBase>();
  type.Field("color", &KezLineDrawerOnPositionsGizmos::Color);
  type.Field("positions", &KezLineDrawerOnPositionsGizmos::Positions);
}

void KezLineDrawerOnPositionsGizmos::OnGizmos() {
  for (const Vector3& position : Positions) DebugShapes::Line(position, position + kFarUp, Color);
}

void KezSphereGizmosDrawer::Describe(TypeBuilder<KezSphereGizmosDrawer>& type) {
  type.Base<KezGizmosDrawerBase>();
  type.Field("isWireframe", &KezSphereGizmosDrawer::IsWireframe);
  type.Field("color", &KezSphereGizmosDrawer::Color);
  type.Field("center", &KezSphereGizmosDrawer::Center);
  type.Field("radius", &KezSphereGizmosDrawer::Radius);
}

void KezSphereGizmosDrawer::OnGizmos() {
  if (Radius <= 0) return;
  Center = GetTransform().Position();
  DrawSphere(Center, Radius);
}

void KezSphereGizmosDrawer::DrawSphere(Vector3 center, float radius) {
  if (IsWireframe) {
    DebugShapes::WireSphere(center, radius, Color);
  } else {
    DebugShapes::Sphere(center, radius, Color);
  }
}

}  // namespace Kezmo::Gizmos
