#pragma once

#include "runtime/physics/body.h"

namespace Kezmo::Extensions::KezRigidbodyExt {

/// Adds a velocity towards `target`, `angle` degrees above the horizon, that reaches it on level
/// ground. Throws ArgumentError, and changes nothing, when there is no such speed.
void ThrowAt(Runtime::Ref<Runtime::Body> body, Runtime::Vector3 target, float angle);

/// The angular one too.
void ResetVelocity(Runtime::Ref<Runtime::Body> rigidbody);

/// Freezes position and rotation on every axis.
void Lock(Runtime::Ref<Runtime::Body> rigidbody);

}  // namespace Kezmo::Extensions::KezRigidbodyExt
