/*
 * Reads and writes a RandomRange as a pair of limits; a lone number such as 3 becomes the range 3
 * to 3, and is written back as a pair.
 */
#include "runtime/graphics/particles/random_range.h"

namespace Runtime {

void Codec<RandomRange>::Read(const JsonValue& json, RandomRange& range, Reading&) {
  Vector2 limits;
  if (json.IsNumber()) {
    limits = Vector2(json.AsFloat());
  } else {
    ReadValue(json, limits);
  }
  if (limits.x > limits.y) json.Fail("the least comes first");
  range = {limits.x, limits.y};
}

void Codec<RandomRange>::Write(JsonWriter& json, RandomRange range, Writing&) {
  WriteValue(json, Vector2(range.min, range.max));
}

}  // namespace Runtime
