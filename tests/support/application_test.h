#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/log.h"
#include "runtime/world/application.h"
#include "runtime/world/world.h"
#include "tests/support/temporary_folder.h"

namespace Testing {

/// The content that ships with the game.
std::filesystem::path ShippedContent();

/// A test with an Application of its own on temporary folders, stepped by hand. It fails when an
/// error was logged that it did not take with TakeErrors.
class ApplicationTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;  ///< One physics step per frame.

  /// Launches with an empty scene list.
  void SetUp() override { Launch(); }
  void TearDown() override;

  /// The types that the test's content names, and the start-up hooks.
  virtual void RegisterTypes(Runtime::TypeRegistry& /*types*/) {}
  /// Runs between making the Application and starting it: the place for Run::Provide.
  virtual void ProvideOutsideWorld() {}

  /// Ends the current run, if any, and starts another on the same folders. No frame has run yet.
  void Launch(std::string_view scene = {});
  /// Ends the current run.
  void Shutdown() { application.reset(); }

  /// Writes "<path>.json" in the test's content folder. A run reads each file only once.
  void WriteContent(const std::string& path, std::string_view json);
  /// Writes a scene and puts it on the scene list of the next launch.
  void AddScene(const std::string& name, std::string_view objects);
  /// Launches into a new scene of `objects`, a JSON list, and runs its first frame.
  void Play(std::string_view objects);

  void Step(int frames = 1, float secondsPerFrame = kFrame);
  void RunFor(float seconds, float secondsPerFrame = kFrame);

  /// A new object with a new T.
  template <class T>
  static Runtime::Ref<T> Make(std::string name = "Object") {
    return Runtime::World::CreateObject(std::move(name))->Add<T>();
  }

  /// The T of the object of that name.
  template <class T>
  static Runtime::Ref<T> On(std::string_view objectName) {
    return Runtime::World::FindObject(objectName)->Find<T>();
  }

  /// The lines of that level since the last call, as "source: message".
  std::vector<std::string> TakeLog(Runtime::Log::Level level);
  std::vector<std::string> TakeErrors() { return TakeLog(Runtime::Log::Level::Error); }

  TemporaryFolder folder;
  /// Point it at ShippedContent() before a launch to use the game's own content and settings.
  std::filesystem::path contentFolder = folder.Path() / "content";
  std::filesystem::path dataFolder = folder.Path() / "data";
  /// What the next launch writes as the test's own settings.json.
  Runtime::ApplicationSettings settings{.bundleIdentifier = "test.bundle", .version = "1.0.0"};
  std::uint64_t seed = 1;
  std::vector<Runtime::Log::Entry> log;
  std::unique_ptr<Runtime::Application> application;

 private:
  void WriteSettings();
};

}  // namespace Testing
