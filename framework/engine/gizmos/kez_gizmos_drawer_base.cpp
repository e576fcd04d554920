#include "framework/engine/gizmos/kez_gizmos_drawer_base.h"

namespace Kezmo::Gizmos {

using namespace Runtime;

void KezGizmosDrawerBase::Describe(TypeBuilder<KezGizmosDrawerBase>& type) {
  type.Field("isDrawGizmos", &KezGizmosDrawerBase::IsDrawGizmos);
  type.Field("isDrawGizmosWhenSelected", &KezGizmosDrawerBase::IsDrawGizmosWhenSelected);
}

void KezGizmosDrawerBase::OnDrawDebug() {
  if (IsDrawGizmos && !IsDrawGizmosWhenSelected) OnGizmos();
}

void KezGizmosDrawerBase::OnDrawDebugSelected() {
  if (IsDrawGizmos && IsDrawGizmosWhenSelected) OnGizmos();
}

}  // namespace Kezmo::Gizmos
