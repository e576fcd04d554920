#pragma once

// Markers that tell an editor how to show a field: `type.Field(...).With(KezReadonlyAttribute())`.
// They do nothing at run time.
namespace Kezmo {

/// A slider with two handles between two limits.
struct KezMinMaxSliderAttribute {
  constexpr KezMinMaxSliderAttribute(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

/// Shown, but not to be changed.
struct KezReadonlyAttribute {};

}  // namespace Kezmo
