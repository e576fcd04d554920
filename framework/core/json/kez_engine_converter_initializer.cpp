/*
 * Fetches settings from the JSON serializer's default-settings factory and gives them a new
 * contract resolver.
 */
#include "framework/core/json/kez_engine_converter_initializer.h"

#include "framework/core/json/kez_engine_type_contract_resolver.h"
#include "runtime/reflect/json_serializer.h"

namespace Kezmo::Json::Converter {

void KezEngineConverterInitializer::Init() {
  const auto& factory = Runtime::JsonSerializer::DefaultSettingsFactory();
  // An empty factory must not be called, so it is treated like one that returned null.
  if (const auto settings = factory ? factory() : nullptr) {
    settings->contractResolver = std::make_shared<Serialization::KezEngineTypeContractResolver>();
  }
}

}  // namespace Kezmo::Json::Converter
