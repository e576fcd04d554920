/*
 * Drives an Application for a test, from writing its content to collecting its log. Launch ends
 * the old run, writes the settings, makes the Application, listens to its log, lets the test
 * provide its outside world and then starts the scene. Frames run when Step is called. Log entries
 * gather in a list from which TakeLog removes those of one level, and TearDown fails the test if
 * errors are left.
 */
#include "tests/support/application_test.h"

#include <cmath>
#include <fstream>

#include <fmt/core.h>

namespace Testing {

using namespace Runtime;

std::filesystem::path ShippedContent() { return OSTRANE_CONTENT_FOLDER; }

void ApplicationTest::TearDown() {
  // The run ends first, so that the check comes after anything its end adds to the log.
  Shutdown();
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "Errors were logged";
}

void ApplicationTest::Launch(std::string_view scene) {
  // Assigning the new Application alone would build it while the old one still existed. The log is
  // not emptied here, so errors of an earlier run still count.
  Shutdown();
  WriteSettings();

  Application::Options options{contentFolder, dataFolder, {}, seed};
  RegisterTypes(options.types);
  application = std::make_unique<Application>(std::move(options));
  Log::PrintFrom(Log::Level::Error);
  Log::Listen([this](const Log::Entry& entry) { log.push_back(entry); });
  ProvideOutsideWorld();
  application->Start(scene);
}

void ApplicationTest::WriteContent(const std::string& path, std::string_view json) {
  const std::filesystem::path file = folder.Path() / "content" / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json;
}

void ApplicationTest::AddScene(const std::string& name, std::string_view objects) {
  settings.scenes.push_back("scenes/" + name);
  WriteContent(settings.scenes.back(), fmt::format(R"({{"objects": {}}})", objects));
}

void ApplicationTest::Play(std::string_view objects) {
  // The number of scenes so far makes the name new: the first is Scene0 if none was added before.
  const std::string name = fmt::format("Scene{}", settings.scenes.size());
  AddScene(name, objects);
  Launch(name);
  Step();
}

void ApplicationTest::Step(int frames, float secondsPerFrame) {
  for (int frame = 0; frame < frames; ++frame) application->Step(secondsPerFrame);
}

void ApplicationTest::RunFor(float seconds, float secondsPerFrame) {
  // Part of a frame counts as a whole one: 0.05 s at 0.02 s gives 3 frames. The small subtraction
  // keeps a rounding error, such as 49.00001 for 49, from adding a frame.
  Step(static_cast<int>(std::ceil(seconds / secondsPerFrame - 0.001f)), secondsPerFrame);
}

std::vector<std::string> ApplicationTest::TakeLog(Log::Level level) {
  std::vector<std::string> lines;
  // The predicate copies out each matching line as it marks the entry for removal. Entries of
  // other levels stay for a later call.
  std::erase_if(log, [&](const Log::Entry& entry) {
    if (entry.level != level) return false;
    lines.push_back(entry.source.empty() ? entry.message : entry.source + ": " + entry.message);
    return true;
  });
  return lines;
}

void ApplicationTest::WriteSettings() {
  JsonWriter json;
  json.BeginObject();
  json.Key("bundleIdentifier").Text(settings.bundleIdentifier);
  json.Key("version").Text(settings.version);
  json.Key("scenes").BeginList();
  for (const std::string& scene : settings.scenes) json.Text(scene);
  json.EndList().Key("layers").BeginObject();
  for (const auto& [name, layer] : settings.layers) json.Key(name).Integer(layer);
  json.EndObject().Key("values").BeginObject();
  for (const auto& [key, value] : settings.values) json.Key(key).Text(value);
  // This goes to the test's own folder even when contentFolder points elsewhere, so the shipped
  // settings are not overwritten.
  WriteContent("settings", json.EndObject().EndObject().Result());
}

}  // namespace Testing
