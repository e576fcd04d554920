/*
 * Parses the command line, then plays the game in a window and passes its status back to the
 * shell. The option strings are filled while Launch::RunCommand parses, and only then does its
 * callback hand them to Play. Play builds the options and the window before the application, and
 * provides the display and the devices before a scene is started.
 */
#include <memory>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "app/launch/all_types.h"
#include "app/launch/command.h"
#include "app/launch/folders.h"
#include "runtime/host/devices.h"
#include "runtime/host/window.h"
#include "runtime/world/application.h"

namespace {

using namespace Runtime;

std::string Version() {
  // Builds an application just to read its settings, so --version throws too when the content
  // folder is missing.
  return "Ostrane " + Application({Launch::ContentFolder()}).Settings().version;
}

int Play(const std::string& dataFolder, const std::string& scene) {
  Application::Options options{.contentFolder = Launch::ContentFolder(),
                               .dataFolder = dataFolder.empty() ? Launch::DefaultDataFolder()
                                                                : std::filesystem::path(dataFolder),
                               .types = Launch::AllTypes(),
                               .seed = std::random_device()()};
  const auto window = std::make_shared<Window>("Ostrane");

  Application application(std::move(options));
  Launch::KeepLog(application);
  Run::Provide<Display>(window);
  ProvideDevices();
  Launch::StartIn(application, scene);
  window->Play(application);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataFolder;
  std::string scene;
  CLI::App command("A one-finger boxer run: drag to steer.", "ostrane");
  command.add_option("--data-dir", dataFolder, "Where progress is kept (~/.local/share/ostrane)")
      ->type_name("DIR");
  command
      .add_option("--scene", scene,
                  "Start in this scene instead of the first; a level comes again after each win")
      ->type_name("NAME");
  command.set_version_flag("--version", Version);
  // Captured by reference because both strings are still empty here: they get their values during
  // the parse.
  return Launch::RunCommand(command, argc, argv, [&] { return Play(dataFolder, scene); });
}
