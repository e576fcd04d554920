#include "app/launch/command.h"

#include <vector>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "runtime/base/errors.h"
#include "runtime/world/application.h"
#include "runtime/world/scenes.h"

namespace Launch {

using namespace Runtime;

int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& run) {
  try {
    command.parse(argc, argv);
    return run();
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
  }
  return 2;
}

void StartIn(Application& application, const std::string& scene) {
  if (!scene.empty() && !Scenes::Find(scene)) {
    std::vector<std::string> names;
    for (const SceneInfo& known : Scenes::All()) names.push_back(known.name);
    throw Error(
        fmt::format("There is no scene \"{}\": choose from {}", scene, fmt::join(names, ", ")));
  }
  application.Start(scene);
}

}  // namespace Launch
