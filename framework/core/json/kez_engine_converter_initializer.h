#pragma once

namespace Kezmo::Json::Converter::KezEngineConverterInitializer {

/// A start-up hook: puts the framework's resolver into the default JSON settings, if there are any.
void Init();

}  // namespace Kezmo::Json::Converter::KezEngineConverterInitializer
