/*
 * Gives the kit's tests a common fixture on top of ApplicationTest. It registers the engine,
 * analytics and kit types that the tests' scenes refer to by name, and it can record bus events so
 * that a test may compare their order. A position matcher with a small tolerance serves the
 * movement tests.
 */
#pragma once

#include "framework/analytics/types.h"
#include "framework/core/bus/kez_message_bus.h"
#include "framework/engine/types.h"
#include "kit/level/khc_level_events.h"
#include "kit/types.h"
#include "runtime/animation/types.h"
#include "runtime/graphics/types.h"
#include "runtime/physics/types.h"
#include "runtime/ui/types.h"
#include "tests/support/application_test.h"

namespace Kezmo::HyperCasual {

using Level::Events::KhcLevelEvents;
using Reactive::KezMessageBus;
using ::testing::AllOf, ::testing::ElementsAre, ::testing::HasSubstr, ::testing::IsEmpty,
    ::testing::StartsWith, ::testing::StrEq, ::testing::ThrowsMessage;

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << fmt::format("which is {}, {}, {}", arg.x, arg.y, arg.z);
  // Measures the straight distance, not each axis by itself, and leaves room for float rounding.
  return glm::distance(arg, Runtime::Vector3(x, y, z)) < 0.002f;
}

class KitTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(Runtime::TypeRegistry& types) override {
    Runtime::RegisterGraphicsTypes(types);
    Runtime::RegisterPhysicsTypes(types);
    Runtime::RegisterAnimationTypes(types);
    Runtime::RegisterUiTypes(types);
    RegisterEngineTypes(types);
    RegisterAnalyticsTypes(types);
    RegisterKitTypes(types);
  }

  /// Notes each later event of those types in `heard`, under its short name.
  template <class... Event>
  void Hear() {
    (KezMessageBus::OnEvent<Event>().Subscribe(
         Runtime::Owner::TheRun(), [this] { heard.push_back(Runtime::TypeOf<Event>().name); }),
     ...);
  }

  // The object must exist, as the result of the search is used unchecked.
  static Runtime::Transform& TransformOf(std::string_view name) {
    return Runtime::World::FindObject(name)->GetTransform();
  }

  // In order of arrival across all the types heard. Nothing here empties it.
  std::vector<std::string> heard;
};

}  // namespace Kezmo::HyperCasual
