/*
 * Gives the flow tests an owner and a diary in which events leave their name and frame, such as
 * "up@5", so that one comparison checks what happened, when and in which order.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "runtime/base/errors.h"
#include "runtime/flow/script.h"
#include "tests/support/application_test.h"

namespace Runtime {

class FlowTest : public Testing::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    owner = World::CreateObject("Owner");
  }

  /// Writes "name@frame" in the diary.
  void Note(const std::string& name) {
    diary += fmt::format("{}{}@{}", diary.empty() ? "" : " ", name, Time::FrameCount());
  }

  // The function keeps a pointer to the fixture and mustn't outlive it.
  std::function<void()> Noting(const std::string& name) {
    return [this, name] { Note(name); };
  }

  Ref<SceneObject> owner;
  std::string diary;
};

}  // namespace Runtime
