/*
 * Holds the steps around a run of the game: turning arguments and exceptions into an exit status,
 * setting up the log, and choosing the scene to start in. An unknown scene name is thrown as an
 * Error from StartIn, and RunCommand prints it when StartIn is called within its callback.
 */
#include "app/launch/command.h"

#include <vector>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "kit/level/khc_level_load_service.h"
#include "runtime/base/errors.h"
#include "runtime/base/log.h"
#include "runtime/world/application.h"
#include "runtime/world/scenes.h"

namespace Launch {

using namespace Runtime;
using Kezmo::HyperCasual::Level::KhcLevelLoadService;

int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& run) {
  try {
    command.parse(argc, argv);
    return run();
  } catch (const CLI::Success& answered) {
    // Requests for help or the version arrive as exceptions. Success derives from ParseError, so
    // it must be caught first, or --help would end as an error with status 2.
    return command.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
  }
  return 2;
}

void KeepLog(const Application& application) {
  Log::PrintFrom(Log::Level::Warning);
  Log::KeepIn(application.DataFolder() / "log.txt");
}

void StartIn(Application& application, const std::string& scene) {
  // Null stands for no name as well as for an unknown one, so the next test looks at the name
  // again.
  const SceneInfo* named = scene.empty() ? nullptr : Scenes::Find(scene);
  if (!scene.empty() && !named) {
    std::vector<std::string> names;
    for (const SceneInfo& known : Scenes::All()) names.push_back(known.name);
    throw Error(
        fmt::format("There is no scene \"{}\": choose from {}", scene, fmt::join(names, ", ")));
  }
  // Only the level cycle takes a level on from its win, and it lives in the first scene (unless
  // that is a level too).
  if (named && KhcLevelLoadService::IsLevelSceneName(named->name) &&
      !KhcLevelLoadService::IsLevelSceneName(Scenes::All().front().name)) {
    KhcLevelLoadService::SetNamedLevel(named->name);
    return application.Start();
  }
  application.Start(scene);
}

}  // namespace Launch
