/*
 * Builds a new Vector3 from an old one with some components replaced, shifted or zeroed, and
 * converts between vector sizes. The Set functions do the building: the Increase, Decrease and
 * Reset groups work out the new components and hand them to the Set function for the same axes.
 * The names with New in them forward to the plain ones, so a change to a plain function changes
 * both. The last group narrows to a Vector2 or widens to a Vector4. No state is kept between
 * calls, and no component is checked or clamped.
 */
#pragma once

#include "runtime/base/math.h"

/// Changed copies of a vector. The x and y of a Vector2 go to the two named axes, in that order.
namespace Kezmo::Extensions::KezVector3Ext {

using Runtime::Vector2;
using Runtime::Vector3;
using Runtime::Vector4;

// src is the function's own copy, so a call whose result is dropped has no effect: SetX({1, 2, 3},
// 9) returns {9, 2, 3} and the caller's vector stays {1, 2, 3}.
inline Vector3 SetX(Vector3 src, float x) { return {x, src.y, src.z}; }
inline Vector3 SetY(Vector3 src, float y) { return {src.x, y, src.z}; }
inline Vector3 SetZ(Vector3 src, float z) { return {src.x, src.y, z}; }
inline Vector3 SetXY(Vector3 src, float x, float y) { return {x, y, src.z}; }
inline Vector3 SetXZ(Vector3 src, float x, float z) { return {x, src.y, z}; }
inline Vector3 SetYZ(Vector3 src, float y, float z) { return {src.x, y, z}; }
inline Vector3 SetXY(Vector3 src, Vector2 xy) { return SetXY(src, xy.x, xy.y); }
// The new z travels in xz.y, since a Vector2 has no z: SetXZ({1, 2, 3}, {7, 8}) gives {7, 2, 8},
// with y untouched.
inline Vector3 SetXZ(Vector3 src, Vector2 xz) { return SetXZ(src, xz.x, xz.y); }
// Both parts change their name here, yz.x becoming y and yz.y becoming z: {7, 8} turns {1, 2, 3}
// into {1, 7, 8}.
inline Vector3 SetYZ(Vector3 src, Vector2 yz) { return SetYZ(src, yz.x, yz.y); }

// The amount is relative to the old component, and a negative one lowers it: IncreaseX({1, 2, 3},
// 4) gives {5, 2, 3}.
inline Vector3 IncreaseX(Vector3 src, float x) { return SetX(src, src.x + x); }
inline Vector3 IncreaseY(Vector3 src, float y) { return SetY(src, src.y + y); }
inline Vector3 IncreaseZ(Vector3 src, float z) { return SetZ(src, src.z + z); }
inline Vector3 IncreaseXY(Vector3 src, float x, float y) {
  return SetXY(src, src.x + x, src.y + y);
}
inline Vector3 IncreaseXZ(Vector3 src, float x, float z) {
  // Both sums read the unchanged src, so neither axis affects the other: {1, 2, 3} with 10 and 20
  // gives {11, 2, 23}.
  return SetXZ(src, src.x + x, src.z + z);
}
inline Vector3 IncreaseYZ(Vector3 src, float y, float z) {
  return SetYZ(src, src.y + y, src.z + z);
}
inline Vector3 IncreaseXY(Vector3 src, Vector2 xy) { return IncreaseXY(src, xy.x, xy.y); }
// The y of the offset is added to z, not to y: {1, 2, 3} with {10, 20} gives {11, 2, 23}.
inline Vector3 IncreaseXZ(Vector3 src, Vector2 xz) { return IncreaseXZ(src, xz.x, xz.y); }
inline Vector3 IncreaseYZ(Vector3 src, Vector2 yz) { return IncreaseYZ(src, yz.x, yz.y); }

// The amount is subtracted, so pass it as a positive number to go down: DecreaseX({5, 2, 3}, 4)
// gives {1, 2, 3}, and -4 would give {9, 2, 3}.
inline Vector3 DecreaseX(Vector3 src, float x) { return SetX(src, src.x - x); }
inline Vector3 DecreaseY(Vector3 src, float y) { return SetY(src, src.y - y); }
inline Vector3 DecreaseZ(Vector3 src, float z) { return SetZ(src, src.z - z); }
inline Vector3 DecreaseXY(Vector3 src, float x, float y) {
  return SetXY(src, src.x - x, src.y - y);
}
inline Vector3 DecreaseXZ(Vector3 src, float x, float z) {
  return SetXZ(src, src.x - x, src.z - z);
}
inline Vector3 DecreaseYZ(Vector3 src, float y, float z) {
  return SetYZ(src, src.y - y, src.z - z);
}
inline Vector3 DecreaseXY(Vector3 src, Vector2 xy) { return DecreaseXY(src, xy.x, xy.y); }
inline Vector3 DecreaseXZ(Vector3 src, Vector2 xz) { return DecreaseXZ(src, xz.x, xz.y); }
// yz.x is taken from y and yz.y from z: {1, 7, 8} less {2, 3} gives {1, 5, 5}.
inline Vector3 DecreaseYZ(Vector3 src, Vector2 yz) { return DecreaseYZ(src, yz.x, yz.y); }

// Reset means zero, not some earlier value: {1, 2, 3} becomes {0, 2, 3}.
inline Vector3 ResetX(Vector3 src) { return SetX(src, 0); }
inline Vector3 ResetY(Vector3 src) { return SetY(src, 0); }
inline Vector3 ResetZ(Vector3 src) { return SetZ(src, 0); }
inline Vector3 ResetXY(Vector3 src) { return SetXY(src, 0, 0); }
// Two separate zeros select the float overload, as the Vector2 one takes a single argument after
// src.
inline Vector3 ResetXZ(Vector3 src) { return SetXZ(src, 0, 0); }
inline Vector3 ResetYZ(Vector3 src) { return SetYZ(src, 0, 0); }

// The same under second names.
inline Vector3 SetNewX(Vector3 src, float x) { return SetX(src, x); }
inline Vector3 SetNewY(Vector3 src, float y) { return SetY(src, y); }
inline Vector3 SetNewZ(Vector3 src, float z) { return SetZ(src, z); }
inline Vector3 SetNewXY(Vector3 src, float x, float y) { return SetXY(src, x, y); }
inline Vector3 SetNewXZ(Vector3 src, float x, float z) { return SetXZ(src, x, z); }
inline Vector3 SetNewYZ(Vector3 src, float y, float z) { return SetYZ(src, y, z); }
inline Vector3 SetNewXY(Vector3 src, Vector2 xy) { return SetXY(src, xy); }
inline Vector3 SetNewXZ(Vector3 src, Vector2 xz) { return SetXZ(src, xz); }
inline Vector3 SetNewYZ(Vector3 src, Vector2 yz) { return SetYZ(src, yz); }

// The amount is still added to the old x, so IncreaseNewX({1, 2, 3}, 4) gives {5, 2, 3} and not
// {4, 2, 3}.
inline Vector3 IncreaseNewX(Vector3 src, float x) { return IncreaseX(src, x); }
inline Vector3 IncreaseNewY(Vector3 src, float y) { return IncreaseY(src, y); }
inline Vector3 IncreaseNewZ(Vector3 src, float z) { return IncreaseZ(src, z); }
inline Vector3 IncreaseNewXY(Vector3 src, float x, float y) { return IncreaseXY(src, x, y); }
inline Vector3 IncreaseNewXZ(Vector3 src, float x, float z) { return IncreaseXZ(src, x, z); }
inline Vector3 IncreaseNewYZ(Vector3 src, float y, float z) { return IncreaseYZ(src, y, z); }
inline Vector3 IncreaseNewXY(Vector3 src, Vector2 xy) { return IncreaseXY(src, xy); }
inline Vector3 IncreaseNewXZ(Vector3 src, Vector2 xz) { return IncreaseXZ(src, xz); }
inline Vector3 IncreaseNewYZ(Vector3 src, Vector2 yz) { return IncreaseYZ(src, yz); }

inline Vector3 DecreaseNewX(Vector3 src, float x) { return DecreaseX(src, x); }
inline Vector3 DecreaseNewY(Vector3 src, float y) { return DecreaseY(src, y); }
inline Vector3 DecreaseNewZ(Vector3 src, float z) { return DecreaseZ(src, z); }
inline Vector3 DecreaseNewXY(Vector3 src, float x, float y) { return DecreaseXY(src, x, y); }
inline Vector3 DecreaseNewXZ(Vector3 src, float x, float z) { return DecreaseXZ(src, x, z); }
inline Vector3 DecreaseNewYZ(Vector3 src, float y, float z) { return DecreaseYZ(src, y, z); }
inline Vector3 DecreaseNewXY(Vector3 src, Vector2 xy) { return DecreaseXY(src, xy); }
inline Vector3 DecreaseNewXZ(Vector3 src, Vector2 xz) { return DecreaseXZ(src, xz); }
inline Vector3 DecreaseNewYZ(Vector3 src, Vector2 yz) { return DecreaseYZ(src, yz); }

inline Vector3 ResetNewX(Vector3 src) { return ResetX(src); }
inline Vector3 ResetNewY(Vector3 src) { return ResetY(src); }
inline Vector3 ResetNewZ(Vector3 src) { return ResetZ(src); }
inline Vector3 ResetNewXY(Vector3 src) { return ResetXY(src); }
inline Vector3 ResetNewXZ(Vector3 src) { return ResetXZ(src); }
inline Vector3 ResetNewYZ(Vector3 src) { return ResetYZ(src); }

inline Vector2 ToVector2XY(Vector3 src) { return {src.x, src.y}; }
// Puts z into the y of the result, the same layout that SetXZ reads, so SetXZ(src,
// ToVector2XZ(src)) gives src back.
inline Vector2 ToVector2XZ(Vector3 src) { return {src.x, src.z}; }
inline Vector2 ToVector2YZ(Vector3 src) { return {src.y, src.z}; }
inline Vector2 XY(Vector3 src) { return ToVector2XY(src); }
inline Vector2 XZ(Vector3 src) { return ToVector2XZ(src); }
inline Vector2 YZ(Vector3 src) { return ToVector2YZ(src); }

// In homogeneous coordinates a w of 0 stands for a direction, which a translation leaves alone,
// and 1 for a point, so a position needs an explicit 1.
inline Vector4 ToVector4(Vector3 src, float w = 0) { return {src, w}; }
// The first number replaces x and is not w: ToVector4X({1, 2, 3}, 9) gives {9, 2, 3, 0}.
inline Vector4 ToVector4X(Vector3 src, float x, float w = 0) { return {SetX(src, x), w}; }
inline Vector4 ToVector4Y(Vector3 src, float y, float w = 0) { return {SetY(src, y), w}; }
inline Vector4 ToVector4Z(Vector3 src, float z, float w = 0) { return {SetZ(src, z), w}; }
inline Vector4 ToVector4XY(Vector3 src, float x, float y, float w = 0) {
  return {SetXY(src, x, y), w};
}
// A float after the Vector2 is w: {1, 2, 3} with {7, 8} and 1 gives {7, 8, 3, 1}.
inline Vector4 ToVector4XY(Vector3 src, Vector2 xy, float w = 0) { return {SetXY(src, xy), w}; }
inline Vector4 ToVector4XZ(Vector3 src, float x, float z, float w = 0) {
  return {SetXZ(src, x, z), w};
}
inline Vector4 ToVector4XZ(Vector3 src, Vector2 xz, float w = 0) { return {SetXZ(src, xz), w}; }
inline Vector4 ToVector4YZ(Vector3 src, float y, float z, float w = 0) {
  return {SetYZ(src, y, z), w};
}
inline Vector4 ToVector4YZ(Vector3 src, Vector2 yz, float w = 0) { return {SetYZ(src, yz), w}; }

}  // namespace Kezmo::Extensions::KezVector3Ext
