#pragma once

#include <vector>

#include "framework/engine/gizmos/kez_gizmos_drawer_base.h"
#include "runtime/physics/box_collider.h"

namespace Kezmo::Gizmos {

/// A vertical line through a box collider's centre, as seen from the drawer's own transform.
class KezBoxColliderBoundsCenterGizmos : public KezGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KezBoxColliderBoundsCenterGizmos>& type);

  void OnGizmos() override;

  Runtime::Color Color = Runtime::Colors::kRed;
  Runtime::Ref<Runtime::BoxCollider> BoxCollider;
};

/// A line through the points that its holder gives it.
class KezLastPositionsLineGizmosDrawer : public KezGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KezLastPositionsLineGizmosDrawer>& type);

  void OnGizmos() override;

  Runtime::Color Color = Runtime::Colors::kBlue;
  std::vector<Runtime::Vector3> LastPositions;
};

/// A line straight up from each of its points.
class KezLineDrawerOnPositionsGizmos : public KezGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KezLineDrawerOnPositionsGizmos>& type);

  void OnGizmos() override;

  Runtime::Color Color = Runtime::Colors::kRed;
  std::vector<Runtime::Vector3> Positions;
};

/// A sphere around its object.
class KezSphereGizmosDrawer : public KezGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KezSphereGizmosDrawer>& type);

  void OnGizmos() override;

  bool IsWireframe = true;
  Runtime::Color Color = Runtime::Colors::kGreen;
  Runtime::Vector3 Center;  ///< Each drawing sets it to the object's position.
  float Radius = 0;

 protected:
  virtual void DrawSphere(Runtime::Vector3 center, float radius);
};

}  // namespace Kezmo::Gizmos
