/*
 * Gives the engine tests a common fixture that knows the component types their JSON scenes may
 * name, and a short way to play a scene of one object. A derived fixture that adds types of its
 * own calls this RegisterTypes first to keep the ones listed here.
 */
#pragma once

#include "framework/engine/types.h"
#include "runtime/animation/types.h"
#include "runtime/graphics/types.h"
#include "runtime/navigation/types.h"
#include "runtime/physics/types.h"
#include "runtime/ui/types.h"
#include "runtime/world/time.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Kezmo {

using namespace Runtime;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::IsAt;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class EngineTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterAnimationTypes(types);
    RegisterGraphicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterUiTypes(types);
    RegisterEngineTypes(types);
  }

  /// Plays a scene of one object, "It", and gives its T.
  template <class T>
  Ref<T> PlayWith(const std::string& components) {
    // The argument goes inside the braces of "components", so it is a comma-separated list of keys
    // without braces of its own.
    Play(R"([{"name": "It", "components": {)" + components + "}}]");
    return On<T>("It");
  }
};

}  // namespace Kezmo
