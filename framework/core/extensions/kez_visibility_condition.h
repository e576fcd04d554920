#pragma once

namespace Kezmo {

/// Whose active state a change of visibility sets.
enum class IKezVisibilityCondition { None = 0, Self = 1, Parent = 2, Reference = 3 };

}  // namespace Kezmo
