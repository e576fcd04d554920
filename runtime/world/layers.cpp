/*
 * Translates between the layer names used in content and bits in a mask, by way of the settings'
 * table of layers.
 */
#include "runtime/world/layers.h"

#include "runtime/world/application.h"

namespace Runtime {

int ReadLayer(const JsonValue& json) {
  const int* layer = Application::Current().Settings().layers.Find(json.AsText());
  if (!layer) json.Fail("settings.json names no layer \"" + json.AsText() + "\"");
  return *layer;
}

void Codec<LayerMask>::Read(const JsonValue& json, LayerMask& mask, Reading&) {
  if (json.IsText() && json.AsText() == "Everything") {
    mask = LayerMask::Everything();
    return;
  }
  mask = {};
  // Names for layers 3 and 5 give 8 | 32 = 40. An empty list gives 0, since the old value was
  // cleared.
  for (const JsonValue& name : json.Elements()) mask.value |= LayerMask::Of(ReadLayer(name)).value;
}

void Codec<LayerMask>::Write(JsonWriter& json, LayerMask mask, Writing&) {
  if (mask == LayerMask::Everything()) {
    json.Text("Everything");
    return;
  }
  json.BeginList();
  for (const auto& [name, layer] : Application::Current().Settings().layers) {
    // A bit whose layer has no name in the settings is left out of the list.
    if (mask.Has(layer)) json.Text(name);
  }
  json.EndList();
}

}  // namespace Runtime
