#pragma once

#include "runtime/graphics/types.h"
#include "runtime/input/input_queue.h"
#include "runtime/ui/types.h"
#include "tests/support/application_test.h"

namespace Runtime {

class UiTest : public Testing::ApplicationTest {
 protected:
  static constexpr Vector2 kMiddle{270, 480};

  void RegisterTypes(TypeRegistry& types) override {
    RegisterGraphicsTypes(types);
    RegisterUiTypes(types);
  }

  /// Plays a scene of one canvas with these children.
  void Show(const std::string& children) {
    Play(R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": [)" + children + "]}]");
  }

  /// Moves a finger evenly from press to release, in that many frames.
  void Drag(Vector2 from, Vector2 to, int frames) {
    InputQueue::Press(0, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      InputQueue::Move(0, glm::mix(from, to, static_cast<float>(frame) / frames));
      Step();
    }
    InputQueue::Release(0, to);
    Step();
  }

  void Tap(Vector2 position) { Drag(position, position, 0); }
};

}  // namespace Runtime
