#pragma once

#include <string>

#include "runtime/flow/script.h"
#include "runtime/world/asset.h"

namespace Kezmo::Ostrane {

class IGate {
 public:
  virtual ~IGate() = default;

  /// The runner has passed.
  virtual void OnTrigger() = 0;
};

/// Names a kind of gate. These assets are kept in the resources under "Data/Gate/".
class GateType : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<GateType>& type);

  virtual const std::string& Value() const { return value; }
  virtual void SetValue(std::string newValue) { value = std::move(newValue); }

 private:
  std::string value;
};

/// Something across the track that acts when its TriggerPoint is passed.
class Gate : public Runtime::Script, public IGate {
 public:
  static void Describe(Runtime::TypeBuilder<Gate>& type);

  /// Overrides call this first.
  void OnTrigger() override;

  std::string DebugMessage;
  Runtime::Ref<Ostrane::GateType> GateType;
};

}  // namespace Kezmo::Ostrane
