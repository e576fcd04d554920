#pragma once

#include "runtime/reflect/codec.h"

namespace Runtime {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each. In content it is a list of layer names, or "Everything".
struct LayerMask {
  int value = 0;

  static constexpr LayerMask Everything() { return {-1}; }
  static constexpr LayerMask Of(int layer) { return {static_cast<int>(1u << (layer & 31))}; }

  constexpr bool Has(int layer) const { return (value & Of(layer).value) != 0; }
  bool operator==(const LayerMask&) const = default;
};

/// The number of the layer that `json` names. The names are in the application's settings.
int ReadLayer(const JsonValue& json);

template <>
struct Codec<LayerMask> : PlainCodec<LayerMask> {
  static void Read(const JsonValue& json, LayerMask& mask, Reading&);
  static void Write(JsonWriter& json, LayerMask mask, Writing&);
};

}  // namespace Runtime
