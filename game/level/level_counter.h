#pragma once

#include "kit/level/khc_level_info_service.h"
#include "runtime/flow/script.h"

namespace Kezmo::Ostrane {

/// A place for a level counter. It does nothing.
class LevelCounter : public Runtime::Script {
 public:
  Runtime::Ref<HyperCasual::Level::IKhcLevelInfoService> LevelInfoService;
};

}  // namespace Kezmo::Ostrane
