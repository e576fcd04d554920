#pragma once

namespace Kezmo::HyperCasual::InputSystem::Model {

/// Which input axes move an object.
enum class KhcSteerMode { AllDirections, Horizontal, Vertical };

}  // namespace Kezmo::HyperCasual::InputSystem::Model
