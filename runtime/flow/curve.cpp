/*
 * Evaluates curves through timed keys of one to four numbers, and reads and writes them as JSON.
 * Read collects the keys, checks that their times rise and then has FitSlopes work out a slope for
 * the inner keys; At blends between the two keys around a time. Close turns the curve into a loop
 * and fits the slopes again, because the ends then have neighbours too. Code that changes keys has
 * to call FitSlopes afterwards, or At bends the curve by outdated slopes.
 */
#include "runtime/flow/curve.h"

#include <algorithm>
#include <cmath>

namespace Runtime {
namespace {

/// The harmonic mean never makes a cubic overshoot; a turning point gets no slope at all.
Vector4 SlopeBetween(Vector4 before, Vector4 after) {
  Vector4 slope;
  for (int place = 0; place < 4; ++place) {
    const float product = before[place] * after[place];
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. The product is positive only when both have the same
    // sign, which also keeps the divisor from being zero.
    if (product > 0) slope[place] = 2 * product / (before[place] + after[place]);
  }
  return slope;
}

/// Raises `width` to that of the value.
Vector4 ReadKeyValue(const JsonValue& json, int& width) {
  // A plain number fills all four places and leaves `width` alone, so it can stand beside wider
  // keys in one curve.
  if (json.IsNumber()) return Vector4(json.AsFloat());
  if (json.IsText()) {
    Color color;
    ReadValue(json, color);
    width = 4;
    return color.ToVector();
  }

  const std::vector<JsonValue> numbers = json.Elements();
  const int count = static_cast<int>(numbers.size());
  if (count < 2 || count > 4) json.Fail("expected a number, two to four numbers, or a colour");
  // The last place starts at 1, so three numbers leave it at 1.
  Vector4 value(0, 0, 0, 1);
  for (int place = 0; place < count; ++place) value[place] = numbers[place].AsFloat();
  width = std::max(width, count);
  return value;
}

bool IsListOfKeys(const JsonValue& json) {
  if (!json.IsList()) return false;
  const std::vector<JsonValue> elements = json.Elements();
  // Only the first element tells the forms apart: [1, 2] is one constant value, [[0, 1], [2, 5]]
  // is two keys.
  return !elements.empty() && elements.front().IsList();
}

}  // namespace

Vector4 Curve::At(float time) const {
  if (isClosed) {
    const float period = LastTime() - keys.front().time;
    // Brings the time into the loop: with keys from 0 to 2, time 5 becomes 5 - 2 * 2 = 1.
    time -= period * std::floor((time - keys.front().time) / period);
  }
  // Finds the first key later than `time`, so a time exactly on a key starts the stretch after it.
  // Outside the keys, the nearest end's value holds.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.value;

  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const Vector4 change = to->value - from.value;
  // The ease belongs to the key that the stretch leads to, and replaces the slopes there.
  if (to->ease) return from.value + change * Eased(*to->ease, t);
  // A cubic Hermite curve. The slope part is zero at t = 0 and t = 1, so the curve meets both keys
  // exactly. The slopes are per unit of time, hence the factor `span`.
  return from.value + change * (t * t * (3 - 2 * t)) +
         (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
}

void Curve::Close(float period) {
  if (keys.size() < 2) return;
  Key again = keys.front();
  again.time += period;
  // The first key is repeated one period later to lead the curve back, ease included. If the last
  // key is already at or past that time, nothing is added and the loop runs to the last key.
  if (again.time > LastTime()) keys.push_back(again);
  isClosed = true;
  FitSlopes();
}

Vector4 Curve::SlopeAfter(std::size_t key) const {
  // Needs a key after this one, and times that rise, or it would divide by zero.
  return (keys[key + 1].value - keys[key].value) / (keys[key + 1].time - keys[key].time);
}

void Curve::FitSlopes() {
  for (std::size_t key = 1; key + 1 < keys.size(); ++key) {
    keys[key].slope = SlopeBetween(SlopeAfter(key - 1), SlopeAfter(key));
  }
  if (isClosed) {
    // The seam lies between the last stretch and the first. Both ends share one slope, so the loop
    // passes it without a kink.
    keys.front().slope = SlopeBetween(SlopeAfter(keys.size() - 2), SlopeAfter(0));
    keys.back().slope = keys.front().slope;
  }
}

void Codec<Curve>::Read(const JsonValue& json, Curve& curve, Reading& reading) {
  curve = Curve();
  if (!IsListOfKeys(json)) {
    curve.keys.front().value = ReadKeyValue(json, curve.width);
    return;
  }

  std::vector<Curve::Key> keys;
  for (const JsonValue& element : json.Elements()) {
    const std::vector<JsonValue> parts = element.Elements();
    if (parts.size() != 2 && parts.size() != 3) {
      element.Fail("expected a key: [time, value] or [time, value, ease]");
    }
    Curve::Key key{parts[0].AsFloat(), ReadKeyValue(parts[1], curve.width)};
    if (parts.size() == 3) Codec<Ease>::Read(parts[2], key.ease.emplace(), reading);
    // The first key may come later than 0. Equal times are refused because At and SlopeAfter
    // divide by the gap between keys.
    if (keys.empty() ? key.time < 0 : key.time <= keys.back().time) {
      element.Fail("the times of keys have to rise, from 0 on");
    }
    keys.push_back(key);
  }
  curve.keys = std::move(keys);
  curve.FitSlopes();
}

void Codec<Curve>::Write(JsonWriter& json, const Curve& curve, Writing& writing) {
  json.BeginList();
  for (const Curve::Key& key : curve.keys) {
    json.BeginList();
    WriteValue(json, key.time);
    if (curve.width > 1) json.BeginList();
    // Every key is written at the width of the widest: beside a key of three numbers, a plain 2
    // comes out as [2, 2, 2], and a colour as four numbers.
    for (int place = 0; place < curve.width; ++place) WriteValue(json, key.value[place]);
    if (curve.width > 1) json.EndList();
    if (key.ease) Codec<Ease>::Write(json, *key.ease, writing);
    json.EndList();
  }
  json.EndList();
}

}  // namespace Runtime
