#pragma once

#include "framework/core/singletons/kez_scene_singleton_base.h"

namespace Kezmo::Ostrane {

/// The base of a component that a level holds once, and that others reach through `Instance`.
using DesignPatterns::Singleton::KezSceneSingletonBase;

}  // namespace Kezmo::Ostrane
