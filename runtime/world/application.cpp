/*
 * Takes a program from its settings to its last save. The constructor makes itself known to the
 * Run, registers the base types and reads the settings; Start runs the hooks and asks for a scene,
 * Step passes frames to the FrameLoop, and Quit pauses, tells the components and saves.
 * Destruction quits first, then clears the world, the assets and the run's owner.
 */
#include "runtime/world/application.h"

#include <memory>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/base/random.h"
#include "runtime/world/content_library.h"
#include "runtime/world/frame_loop.h"
#include "runtime/world/hook_schedule.h"
#include "runtime/world/object_reader.h"
#include "runtime/world/scenes.h"
#include "runtime/world/world.h"

namespace Runtime {

void ApplicationSettings::Describe(TypeBuilder<ApplicationSettings>& type) {
  type.Field("bundleIdentifier", &ApplicationSettings::bundleIdentifier);
  type.Field("version", &ApplicationSettings::version);
  type.Field("scenes", &ApplicationSettings::scenes);
  type.Field("layers", &ApplicationSettings::layers);
  type.Field("values", &ApplicationSettings::values);
}

std::string ApplicationSettings::Value(std::string_view key) const {
  const std::string* value = values.Find(key);
  return value ? *value : "";
}

Application::Application(Options options) : options(std::move(options)) {
  // The empty deleter means that the Run only borrows the Application, which itself holds the Run
  // as a member.
  Run::Provide<Application>({this, [](Application*) {}});
  // The parameter of the same name has been moved from, hence `this->`.
  Random::Seed(this->options.seed);
  Types().Add<Object, SceneObject, Component, Transform, Asset>("runtime");

  const JsonValue json = Run::Get<ContentLibrary>().Json("settings");
  ObjectReader().ReadMembers(json, TypeOf<ApplicationSettings>(), &settings);

  // In a phase that they share with a module, components come first.
  Run::Get<HookSchedule>();
}

Application::~Application() {
  // Comes first, so that the components still exist to hear of the pause and the quit.
  Quit();
  World::Clear(/*spareKept=*/false);
  Run::Get<ContentLibrary>().DisableAssets();
  Owner::EndTheRun();
  ObjectTable::ReleaseAll();
  SaveNow();
}

Application& Application::Current() {
  Application* current = Run::Find<Application>();
  if (!current) throw InvalidOperationError("There is no Application");
  return *current;
}

void Application::Start(std::string_view scene) {
  if (hasStarted) throw InvalidOperationError("The Application has started already");
  // Checked before anything changes, so a wrong name leaves the Application ready for another
  // Start.
  if (!scene.empty() && !Scenes::Find(scene)) {
    throw ArgumentError("scene", fmt::format("The scene list has no scene named \"{}\"", scene));
  }

  // Set before the hooks run, so that they already find IsPlaying true.
  hasStarted = true;
  for (const auto& hook : options.types.StartUpHooks()) Owner::TheRun().Guard(hook);
  if (!scene.empty()) {
    Scenes::Load(scene);
  } else if (!Scenes::All().empty()) {
    Scenes::Load(0);
  }
}

void Application::Step(float realSeconds) {
  if (!IsPlaying()) throw InvalidOperationError("The Application is not playing");
  Run::Get<FrameLoop>().RunFrame(realSeconds);
}

void Application::SetPaused(bool paused) {
  if (paused == isPaused || hasQuit) return;
  isPaused = paused;
  World::Broadcast([paused](Component& component) { component.OnPause(paused); });
  if (paused) SaveNow();
}

void Application::Quit() {
  if (hasQuit) return;
  // Must precede `hasQuit`, after which SetPaused does nothing. The save below is still needed for
  // what OnQuit changes.
  SetPaused(true);
  World::Broadcast(&Component::OnQuit);
  hasQuit = true;
  SaveNow();
}

void Application::SaveNow() {
  // Runs two phases outside a frame, so a pause or quit need not wait for the next Step.
  auto& loop = Run::Get<FrameLoop>();
  loop.RunPhase(FramePhase::Commit);
  loop.RunPhase(FramePhase::Checkpoint);
}

}  // namespace Runtime
