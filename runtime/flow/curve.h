#pragma once

#include <optional>
#include <vector>

#include "runtime/flow/ease.h"
#include "runtime/reflect/codec.h"

namespace Runtime {

/// A number, vector or colour over time. It flows through its keys without overshooting them, and
/// sets off and arrives gently. In content it is a list of `[time, value]` or `[time, value, ease]`
/// keys, or just a value that never changes.
class Curve {
 public:
  /// A lone number stands for the same number in every place.
  explicit Curve(float value = 0) : keys{{0, Vector4(value)}} {}

  /// Before the first key and after the last, the value holds; on a closed curve it repeats.
  Vector4 At(float time) const;

  float LastTime() const { return keys.back().time; }
  /// How many numbers its widest value has, from 1 to 4.
  int Width() const { return width; }

  /// Makes it repeat every `period`, leading from the last key back to the first with no jerk.
  void Close(float period);

 private:
  friend struct Codec<Curve>;

  struct Key {
    float time = 0;
    Vector4 value;
    std::optional<Ease> ease;  ///< How it is reached from the key before, in place of flowing.
    Vector4 slope;
  };

  Vector4 SlopeAfter(std::size_t key) const;
  void FitSlopes();

  std::vector<Key> keys;
  int width = 1;
  bool isClosed = false;
};

template <>
struct Codec<Curve> : PlainCodec<Curve> {
  static void Read(const JsonValue& json, Curve& curve, Reading& reading);
  static void Write(JsonWriter& json, const Curve& curve, Writing& writing);
};

}  // namespace Runtime
