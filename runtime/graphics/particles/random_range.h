#pragma once

#include "runtime/base/random.h"
#include "runtime/reflect/codec.h"

namespace Runtime {

/// A number that is drawn anew for each particle. In content it is `[least, greatest]`, or a
/// number.
struct RandomRange {
  float Draw(RandomGenerator& random) const { return random.Range(min, max); }

  float min = 0;
  float max = min;
};

template <>
struct Codec<RandomRange> : PlainCodec<RandomRange> {
  static void Read(const JsonValue& json, RandomRange& range, Reading&);
  static void Write(JsonWriter& json, RandomRange range, Writing&);
};

}  // namespace Runtime
