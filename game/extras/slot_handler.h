#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::APP_NAME {

/// Two numbers for a designer to keep on a slot. It does nothing.
class SlotHandler : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<SlotHandler>& type) {
    type.Field("SettingValue", &SlotHandler::SettingValue);
    type.Field("ReferenceValue", &SlotHandler::ReferenceValue);
  }

  float SettingValue = 0;
  float ReferenceValue = 0;
};

}  // namespace Kezmo::APP_NAME
